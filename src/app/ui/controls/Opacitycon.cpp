#include "ui/controls/Opacitycon.h"

#include "ui/GlyphIconEngine.h"
#include "ui/ThemeHelper.h"
#include "ui/theme/ButtonStyle.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

Opacitycon::Opacitycon(OpacityconConfig config, QWidget* parent) : QWidget(parent), m_config(std::move(config))
{
    setAttribute(Qt::WA_Hover);
    // An empty tooltip draws nothing.
    setToolTip(m_config.tooltip);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QColor Opacitycon::tint() const
{
    const bool dark = ThemeHelper::isDarkMode(this);
    QColor base;
    if (m_config.background) {
        base = *m_config.background;
    } else {
        base = m_config.color;
        base.setAlphaF(dark ? 0.15 : 0.10);
    }
    if (!m_hovered) {
        return base;
    }
    const QColor over = dark ? QColor(255, 255, 255, qRound(255 * 0.10)) : QColor(0, 0, 0, qRound(255 * 0.10));
    return compositeOver(over, base);
}

QSize Opacitycon::sizeHint() const
{
    const int s = int(std::ceil(m_config.iconSize));
    const QMargins in = m_config.innerPadding;
    const QMargins out = m_config.padding;
    return {s + in.left() + in.right() + out.left() + out.right(), s + in.top() + in.bottom() + out.top() + out.bottom()};
}

void Opacitycon::enterEvent(QEnterEvent* event)
{
    m_hovered = true;
    update();
    QWidget::enterEvent(event);
}

void Opacitycon::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QWidget::leaveEvent(event);
}

void Opacitycon::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF square = QRectF(rect()).marginsRemoved(QMarginsF(m_config.padding));
    QPainterPath path;
    path.addRoundedRect(square, 3, 3);
    p.fillPath(path, tint());
    const QRectF glyph = square.marginsRemoved(QMarginsF(m_config.innerPadding));
    GlyphIconEngine::paintGlyph(&p, glyph, GlyphIconEngine::resolve(m_config.glyph), m_config.color);
}
