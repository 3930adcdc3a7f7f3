#pragma once

#include "ui/GlyphTable.h"

#include <QColor>
#include <QIcon>
#include <QIconEngine>

// Paints one glyph of the table in one colour, at any size.
class GlyphIconEngine : public QIconEngine {
public:
    GlyphIconEngine(GlyphTable::Glyph glyph, QColor color);

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    QString key() const override { return QStringLiteral("GlyphIconEngine"); }

    // The icon of a role in a colour.
    static QIcon icon(IconRole role, const QColor& color);
    // The icon of a program code point; an unknown one draws the fallback glyph
    // and logs once per code point.
    static QIcon icon(int programCodePoint, const QColor& color);
    // The glyph for a code point, with the same fallback and log line.
    static GlyphTable::Glyph resolve(int programCodePoint);

    // Draws a glyph centred in a rectangle, sized to its height.
    static void paintGlyph(QPainter* painter, const QRectF& rect, const GlyphTable::Glyph& glyph,
                           const QColor& color);
    // A square image of a glyph (transparent around it).
    static QImage image(const GlyphTable::Glyph& glyph, const QColor& color, int size, qreal devicePixelRatio = 1);

private:
    GlyphTable::Glyph m_glyph;
    QColor m_color;
};
