#include "ui/theme/StyleImageCache.h"

#include "ui/GlyphIconEngine.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMutex>
#include <QSaveFile>
#include <QStandardPaths>

namespace {
QString nameFor(const QByteArray& content, const char* suffix)
{
    return QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex().left(24)) +
           QLatin1String(suffix);
}

QString store(const QByteArray& content, const char* suffix)
{
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    const QString path = StyleImageCache::folder() + QLatin1Char('/') + nameFor(content, suffix);
    if (!QFile::exists(path)) {
        QSaveFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(content);
            file.commit();
        }
    }
    return path;
}
} // namespace

QString StyleImageCache::folder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (base.isEmpty()) {
        base = QDir::tempPath();
    }
    const QString path = base + QStringLiteral("/style-images");
    if (!QDir(path).exists()) {
        QDir().mkpath(path);
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    return path;
}

QString StyleImageCache::svgFile(const QByteArray& svg)
{
    return store(svg, ".svg");
}

QString StyleImageCache::glyphFile(const GlyphTable::Glyph& glyph, const QColor& color, int size)
{
    const QImage image = GlyphIconEngine::image(glyph, color, size * 2);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    return store(png, ".png");
}
