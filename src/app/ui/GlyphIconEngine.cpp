#include "ui/GlyphIconEngine.h"

#include "core/LogHelper.h"
#include "ui/AppFonts.h"

#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QPixmap>
#include <QSet>

#include <cmath>

GlyphIconEngine::GlyphIconEngine(GlyphTable::Glyph glyph, QColor color) : m_glyph(glyph), m_color(std::move(color)) {}

void GlyphIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State)
{
    QColor color = m_color;
    if (mode == QIcon::Disabled) {
        color.setAlphaF(color.alphaF() * 0.4f);
    }
    paintGlyph(painter, rect, m_glyph, color);
}

QPixmap GlyphIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    QImage canvas(size, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    }
    return QPixmap::fromImage(canvas);
}

QIconEngine* GlyphIconEngine::clone() const
{
    return new GlyphIconEngine(m_glyph, m_color);
}

QIcon GlyphIconEngine::icon(IconRole role, const QColor& color)
{
    return QIcon(new GlyphIconEngine(GlyphTable::of(role), color));
}

QIcon GlyphIconEngine::icon(int programCodePoint, const QColor& color)
{
    return QIcon(new GlyphIconEngine(resolve(programCodePoint), color));
}

GlyphTable::Glyph GlyphIconEngine::resolve(int programCodePoint)
{
    if (auto glyph = GlyphTable::forCodePoint(programCodePoint)) {
        return *glyph;
    }
    static QMutex mutex;
    static QSet<int> reported;
    bool first = false;
    {
        QMutexLocker lock(&mutex);
        first = !reported.contains(programCodePoint);
        reported.insert(programCodePoint);
    }
    if (first) {
        LogHelper::writeInLog(QStringLiteral("No glyph for code point 0x%1; drawing the fallback glyph")
                                  .arg(QString::number(programCodePoint, 16).toUpper()),
                              LogLevel::warning);
    }
    return GlyphTable::fallback();
}

void GlyphIconEngine::paintGlyph(QPainter* painter, const QRectF& rect, const GlyphTable::Glyph& glyph,
                                 const QColor& color)
{
    const int size = std::max(1, static_cast<int>(std::min(rect.width(), rect.height())));
    const QFont font = glyph.font == GlyphFont::brand ? AppFonts::brandFont(size) : AppFonts::iconFont(size);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    painter->setFont(font);
    painter->setPen(color);
    const char32_t point = glyph.glyph;
    painter->drawText(rect, Qt::AlignCenter, QString::fromUcs4(&point, 1));
    painter->restore();
}

QImage GlyphIconEngine::image(const GlyphTable::Glyph& glyph, const QColor& color, int size, qreal devicePixelRatio)
{
    const int pixels = static_cast<int>(std::ceil(size * devicePixelRatio));
    QImage canvas(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        paintGlyph(&painter, QRectF(0, 0, pixels, pixels), glyph, color);
    }
    canvas.setDevicePixelRatio(devicePixelRatio);
    return canvas;
}
