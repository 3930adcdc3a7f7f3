#include "ui/AtelionIcon.h"

#include "core/AppPaths.h"
#include "core/LogHelper.h"
#include "core/PreferenceStore.h"
#include "core/StringHelper.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSaveFile>

#include <cmath>

namespace {

PreferenceStore*& preferences()
{
    static PreferenceStore* store = nullptr;
    return store;
}

QHash<QString, QByteArray>& imageCache()
{
    static QHash<QString, QByteArray> cache;
    return cache;
}

std::optional<QString> textOf(const Json& object, const char* key)
{
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) {
        return std::nullopt;
    }
    return QString::fromStdString(it->get<std::string>());
}

} // namespace

QString AtelionIcon::styleText(AtelionIconStyle style)
{
    switch (style) {
    case AtelionIconStyle::logo: return QStringLiteral("logo");
    case AtelionIconStyle::color: return QStringLiteral("color");
    case AtelionIconStyle::gradient: return QStringLiteral("gradient");
    case AtelionIconStyle::image: return QStringLiteral("image");
    }
    return QStringLiteral("logo");
}

std::optional<AtelionIcon> AtelionIcon::tryParse(const std::optional<QString>& text)
{
    if (!text || text->trimmed().isEmpty()) {
        return std::nullopt;
    }
    const Json decoded = StringHelper::jsonDecodeSafe(*text);
    if (!decoded.is_object() || decoded.empty()) {
        return std::nullopt;
    }
    AtelionIcon icon;
    const std::optional<QString> style = textOf(decoded, "style");
    if (style == QStringLiteral("color") || style == QStringLiteral("initials")) {
        icon.style = AtelionIconStyle::color;
    } else if (style == QStringLiteral("gradient")) {
        icon.style = AtelionIconStyle::gradient;
    } else if (style == QStringLiteral("image")) {
        icon.style = AtelionIconStyle::image;
    }
    icon.color = textOf(decoded, "color");
    icon.monogram = textOf(decoded, "monogram");
    icon.gradient = textOf(decoded, "gradient");
    icon.imageId = textOf(decoded, "imageId");
    return icon;
}

Json AtelionIcon::toJson() const
{
    Json out;
    out["style"] = styleText(style).toStdString();
    if (color) {
        out["color"] = color->toStdString();
    }
    if (monogram && !monogram->isEmpty()) {
        out["monogram"] = monogram->toStdString();
    }
    if (gradient) {
        out["gradient"] = gradient->toStdString();
    }
    if (imageId) {
        out["imageId"] = imageId->toStdString();
    }
    return out;
}

QString AtelionIcon::encode() const
{
    return StringHelper::jsonEncodeSafe(Json(toJson()));
}

AtelionIcon AtelionIcon::copyWith(std::optional<AtelionIconStyle> newStyle, std::optional<QString> newColor,
                                  std::optional<QString> newMonogram, std::optional<QString> newGradient,
                                  std::optional<QString> newImageId) const
{
    AtelionIcon out = *this;
    if (newStyle) {
        out.style = *newStyle;
    }
    if (newColor) {
        out.color = newColor;
    }
    if (newMonogram) {
        out.monogram = newMonogram;
    }
    if (newGradient) {
        out.gradient = newGradient;
    }
    if (newImageId) {
        out.imageId = newImageId;
    }
    return out;
}

QRgb parseAtelionIconColor(const std::optional<QString>& text)
{
    constexpr QRgb kDefault = 0xFF3AA3FF;
    QString t = text.value_or(QString());
    const qsizetype hash = t.indexOf(u'#');
    if (hash >= 0) {
        t.remove(hash, 1);
    }
    t = t.trimmed();
    if (t.size() != 6) {
        return kDefault;
    }
    bool ok = false;
    const uint value = t.toUInt(&ok, 16);
    return ok ? (0xFF000000u | value) : kDefault;
}

QString atelionNameInitials(const std::optional<QString>& name)
{
    const QString trimmed = name.value_or(QString()).trimmed();
    if (trimmed.isEmpty()) {
        return {};
    }
    static const QRegularExpression kSpace(QStringLiteral("\\s+"));
    const QStringList words = trimmed.split(kSpace, Qt::SkipEmptyParts);
    if (words.size() >= 2) {
        return (words[0].left(1) + words[1].left(1)).toUpper();
    }
    return trimmed.left(2).toUpper();
}

void AtelionIconStore::setPreferences(PreferenceStore* store)
{
    preferences() = store;
}

std::optional<AtelionIcon> AtelionIconStore::group(const QString& key)
{
    if (key.isEmpty() || preferences() == nullptr) {
        return std::nullopt;
    }
    return AtelionIcon::tryParse(preferences()->getString(kPrefix + key));
}

void AtelionIconStore::setGroup(const QString& key, const std::optional<AtelionIcon>& icon)
{
    if (key.isEmpty() || preferences() == nullptr) {
        return;
    }
    if (!icon || icon->style == AtelionIconStyle::logo) {
        preferences()->remove(kPrefix + key);
    } else {
        preferences()->setString(kPrefix + key, icon->encode());
    }
}

QSet<QString> AtelionIconStore::referencedImageIds()
{
    QSet<QString> ids;
    if (preferences() == nullptr) {
        return ids;
    }
    for (const QString& key : preferences()->keys()) {
        if (key.startsWith(kPrefix)) {
            const auto icon = AtelionIcon::tryParse(preferences()->getString(key));
            if (icon && icon->imageId) {
                ids.insert(*icon->imageId);
            }
        }
    }
    return ids;
}

QString AtelionIconImageStore::folder()
{
    return AppPaths::applicationSupportDir() + QStringLiteral("/atelion_icons");
}

bool AtelionIconImageStore::isValidId(const QString& id)
{
    static const QRegularExpression kId(QStringLiteral("^[0-9a-f]{16}\\.(png|svg)$"));
    return kId.match(id).hasMatch();
}

QByteArray AtelionIconImageStore::downscalePng(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        return bytes;
    }
    const int longer = std::max(size.width(), size.height());
    if (longer > 256) {
        reader.setScaledSize(QSize(int(std::lround(double(size.width()) * 256 / longer)),
                                   int(std::lround(double(size.height()) * 256 / longer))));
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        return bytes;
    }
    QByteArray png;
    QBuffer out(&png);
    out.open(QIODevice::WriteOnly);
    if (!image.save(&out, "PNG") || png.isEmpty()) {
        return bytes;
    }
    return png;
}

QCoro::Task<std::optional<QString>> AtelionIconImageStore::save(QString ownerKey, QByteArray bytes, bool isSvg)
{
    try {
        if (!isSvg) {
            bytes = downscalePng(bytes);
        }
        const QByteArray digest =
            QCryptographicHash::hash(ownerKey.toUtf8() + bytes, QCryptographicHash::Sha256).toHex().left(16);
        const QString id = QString::fromLatin1(digest) + (isSvg ? QStringLiteral(".svg") : QStringLiteral(".png"));
        if (!QDir().mkpath(folder())) {
            throw std::runtime_error("cannot create the icon folder");
        }
        QSaveFile file(folder() + u'/' + id);
        if (!file.open(QIODevice::WriteOnly)) {
            throw std::runtime_error(file.errorString().toStdString());
        }
        file.write(bytes);
        if (!file.commit()) {
            throw std::runtime_error(file.errorString().toStdString());
        }
        imageCache().insert(id, bytes);
        co_return id;
    } catch (const std::exception& e) {
        LogHelper::writeInLog(QStringLiteral("AtelionIconImageStore: save failed: ") + QString::fromUtf8(e.what()));
        co_return std::nullopt;
    }
}

QCoro::Task<std::optional<QByteArray>> AtelionIconImageStore::load(QString id)
{
    if (!isValidId(id)) {
        co_return std::nullopt;
    }
    if (const auto it = imageCache().constFind(id); it != imageCache().constEnd()) {
        co_return *it;
    }
    QFile file(folder() + u'/' + id);
    if (!file.exists()) {
        co_return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        LogHelper::writeInLog(QStringLiteral("AtelionIconImageStore: load failed for ") + id + QStringLiteral(": ")
                              + file.errorString());
        co_return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    imageCache().insert(id, bytes);
    co_return bytes;
}

std::optional<QByteArray> AtelionIconImageStore::cached(const QString& id)
{
    const auto it = imageCache().constFind(id);
    return it == imageCache().constEnd() ? std::nullopt : std::optional(*it);
}

QCoro::Task<> AtelionIconImageStore::remove(QString id)
{
    imageCache().remove(id);
    if (!isValidId(id)) {
        co_return;
    }
    QFile file(folder() + u'/' + id);
    if (file.exists() && !file.remove()) {
        LogHelper::writeInLog(QStringLiteral("AtelionIconImageStore: delete failed for ") + id + QStringLiteral(": ")
                              + file.errorString());
    }
}

void AtelionIconImageStore::clearCacheForTests()
{
    imageCache().clear();
}
