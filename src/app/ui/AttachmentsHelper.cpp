#include "ui/AttachmentsHelper.h"

#include "core/FlushbarHelper.h"
#include "core/Translate.h"
#include "stores/FileHelper.h"

#include <QFileInfo>

using models::DocumentConnectionType;

namespace {

struct KindStyle {
    int glyph;
    QRgb foreground; // 0: the grey pair
};

constexpr QRgb kGrey = 0;

// By the kind's stored value (its declaration order).
const KindStyle kStyles[] = {
    {0xE927, 0xFF0170F3}, {0xE9D3, 0xFF0000FF}, {0xE9A3, 0xFF008000}, {0xE9BA, 0xFFFF8C00}, {0xE9A7, 0xFF800080},
    {0xE9D2, 0xFF4682B4}, {0xE9B6, 0xFFBA55D3}, {0xE99F, 0xFFDC143C}, {0xE997, 0xFF0066CC}, {0xE976, 0xFF808080},
    {0xE9B9, 0xFFFFD700}, {0xE927, kGrey},      {0xE99D, 0xFFFF0000}, {0xE927, kGrey},      {0xE927, kGrey},
    {0xE9D1, 0xFF6A0DAD}, {0xE99E, 0xFFFFA500}, {0xE927, kGrey},      {0xE99C, 0xFF008080}, {0xE927, kGrey},
    {0xE927, kGrey},      {0xE976, 0xFF808080}, {0xE927, kGrey},      {0xE927, kGrey},      {0xE927, kGrey},
    {0xE927, kGrey},      {0xE927, kGrey},      {0xE927, kGrey},      {0xE927, kGrey},      {0xE927, kGrey},
    {0xE927, kGrey},
};

QColor withOpacity(QRgb rgb, double opacity)
{
    QColor c = QColor::fromRgba(rgb);
    c.setAlphaF(float(opacity));
    return c;
}

} // namespace

QCoro::Task<std::optional<qint64>> AttachmentsHelper::isFileTooLarge(QString path)
{
    const QFileInfo info(path);
    if (!info.isFile()) {
        co_return std::nullopt;
    }
    const qint64 size = info.size();
    if (size > kMaxFileSize) {
        showErrorMessage(QStringLiteral("FileIsTooLarge"), {QStringLiteral("25"), QStringLiteral("lblMaxFileSizeMB")});
        co_return std::nullopt;
    }
    co_return size;
}

QString AttachmentsHelper::formatFileSize(qint64 bytes) const
{
    return FileHelper::formatFileSize(bytes);
}

DocumentConnectionType AttachmentsHelper::getFileType(const QString& name) const
{
    return FileHelper::getFileType(name);
}

QString AttachmentsHelper::getTruncateFilename(const QString& name, int maxChars)
{
    return name.size() <= maxChars ? name : name.left(maxChars) + QStringLiteral("...");
}

DocumentAvatar AttachmentsHelper::getAvatarCircleByType(DocumentConnectionType kind)
{
    const qsizetype index = models::enumPosition(kind);
    const KindStyle style = index >= 0 && index < qsizetype(std::size(kStyles)) ? kStyles[index] : kStyles[0];
    if (style.foreground == kGrey) {
        return {style.glyph, QColor::fromRgba(0xFFA9A9A9), withOpacity(0xFFD3D3D3, 0.15)};
    }
    return {style.glyph, QColor::fromRgba(style.foreground), withOpacity(style.foreground, 0.15)};
}

DocumentAvatar AttachmentsHelper::getAvatarCircleByFilename(const QString& name)
{
    return getAvatarCircleByType(FileHelper::getFileType(name));
}

QList<models::DropdownValue> AttachmentsHelper::getCustomDocumentConnectionTypeDropdown()
{
    const std::pair<const char*, DocumentConnectionType> kChoices[] = {
        {"lblDocument", DocumentConnectionType::Default},
        {"lblCertificate", DocumentConnectionType::Certificate},
        {"Email", DocumentConnectionType::Email},
        {"HTML", DocumentConnectionType::Html},
        {"lblImage", DocumentConnectionType::Image},
        {"Microsoft Excel", DocumentConnectionType::Excel},
        {"Microsoft OneNote", DocumentConnectionType::OneNote},
        {"Microsoft PowerPoint", DocumentConnectionType::PowerPoint},
        {"Microsoft Visio", DocumentConnectionType::Visio},
        {"Microsoft Word", DocumentConnectionType::Word},
        {"PDF", DocumentConnectionType::PDF},
        {"lblPhoneBook", DocumentConnectionType::PhoneBook},
        {"lblText", DocumentConnectionType::Text},
        {"lblVideo", DocumentConnectionType::Video},
        {"lblDataSourceConfiguration", DocumentConnectionType::DataSourceConfiguration},
    };
    QList<models::DropdownValue> out;
    for (const auto& [label, kind] : kChoices) {
        out.append(models::DropdownValue::forMember(QString::fromUtf8(label), kind));
    }
    return out;
}

QString AttachmentsHelper::errorText(const QString& key, const QStringList& args)
{
    QString text = Translate(key);
    if (!args.isEmpty()) {
        QStringList translated;
        for (const QString& arg : args) {
            translated << Translate(arg);
        }
        text += u' ' + translated.join(u' ');
    }
    return text;
}

void AttachmentsHelper::showSuccessMessage(const QString& key) const
{
    FlushbarHelper::showFlushbar(Translate(key), FlushbarHelper::successColor(), FlushbarOptions{.durationMs = 3000});
}

void AttachmentsHelper::showErrorMessage(const QString& key, const QStringList& args) const
{
    FlushbarHelper::showFlushbar(errorText(key, args), FlushbarHelper::errorColor(), FlushbarOptions{.durationMs = 3000});
}
