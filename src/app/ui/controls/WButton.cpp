#include "ui/controls/WButton.h"

#include "ui/GlyphIconEngine.h"
#include "ui/WColors.h"
#include "ui/theme/ButtonStyle.h"
#include "ui/theme/ThemeScope.h"

#include <QEnterEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {
constexpr int kRadius = 8;
constexpr int kGap = 8;

QColor withAlpha(QColor c, double opacity)
{
    c.setAlphaF(c.alphaF() * opacity);
    return c;
}
} // namespace

WButton::WButton(WButtonConfig config, QWidget* parent) : QAbstractButton(parent), m_config(std::move(config))
{
    setAttribute(Qt::WA_Hover);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_config.onPressed) {
            m_config.onPressed();
        }
    });
    render();
}

void WButton::setConfig(WButtonConfig config)
{
    m_config = std::move(config);
    render();
}

void WButton::render()
{
    setText(m_config.text);
    const bool enabled = static_cast<bool>(m_config.onPressed);
    setEnabled(enabled);
    setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (!enabled) {
        m_hovered = false;
    }
    setFont(captionFont());
    updateGeometry();
    update();
}

WButton::Metrics WButton::metrics(WButtonSize size)
{
    switch (size) {
    case WButtonSize::compact:
        return {8, 4, 24, 12, 14};
    case WButtonSize::standard:
        return {12, 8, 32, 14, 16};
    case WButtonSize::large:
        return {16, 12, 40, 14, 16};
    }
    return {12, 8, 32, 14, 16};
}

WButton::Colors WButton::colors(WButtonStyle style, bool disabled, bool hovered, bool pressed, const QColor& brand)
{
    Colors out;
    if (disabled) {
        out.background = style == WButtonStyle::secondary ? WColors::fill100() : WColors::fill200();
        out.caption = WColors::text100();
        if (style == WButtonStyle::secondary) {
            out.border = WColors::border200();
        }
        return out;
    }
    switch (style) {
    case WButtonStyle::primary:
        out.background = brand;
        out.caption = Qt::white;
        if (hovered) {
            out.overlay = QColor(0, 0, 0, qRound(255 * 0.10));
        } else if (pressed) {
            out.overlay = QColor(0, 0, 0, qRound(255 * 0.20));
        }
        break;
    case WButtonStyle::secondary:
    case WButtonStyle::tertiary:
        out.background = WColors::fillBrand100();
        out.caption = brand;
        if (hovered) {
            out.overlay = withAlpha(brand, 0.10);
        } else if (pressed) {
            out.overlay = withAlpha(brand, 0.20);
        }
        if (style == WButtonStyle::secondary) {
            out.border = brand;
        }
        break;
    }
    return out;
}

WButton::Colors WButton::currentColors() const
{
    return colors(m_config.style, !isEnabled(), m_hovered && isEnabled(), isDown(),
                  ThemeScope::of(this).colors().accentBrand);
}

QFont WButton::captionFont() const
{
    QFont f = font();
    f.setPixelSize(metrics(m_config.size).captionSize);
    f.setWeight(QFont::DemiBold);
    return f;
}

QSize WButton::sizeHint() const
{
    const Metrics m = metrics(m_config.size);
    const QFontMetrics fm(captionFont());
    // Rounded glyph advances can exceed the integer advance: a pixel of slack
    // keeps the caption from being cut at its natural width.
    int w = fm.horizontalAdvance(m_config.text) + 2;
    if (m_config.icon) {
        w += m.iconSize + (m_config.text.isEmpty() ? 0 : kGap);
    }
    const int h = std::max(m.minimumHeight, fm.height() + 2 * m.paddingVertical);
    return {w + 2 * m.paddingHorizontal, h};
}

QSize WButton::minimumSizeHint() const
{
    if (!m_config.centered) {
        return sizeHint();
    }
    const Metrics m = metrics(m_config.size);
    return {2 * m.paddingHorizontal + (m_config.icon ? m.iconSize : 0), sizeHint().height()};
}

void WButton::enterEvent(QEnterEvent* event)
{
    if (isEnabled()) {
        m_hovered = true;
        update();
    }
    QAbstractButton::enterEvent(event);
}

void WButton::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void WButton::changeEvent(QEvent* event)
{
    // The theme's style sheet may change the font once the button is polished:
    // the caption then needs another width.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        updateGeometry();
    }
    QAbstractButton::changeEvent(event);
}

void WButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Colors c = currentColors();
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(box, kRadius, kRadius);
    p.fillPath(path, c.background);
    if (c.overlay) {
        p.fillPath(path, *c.overlay);
    }
    if (c.border) {
        p.setPen(QPen(*c.border, 1));
        p.drawPath(path);
    }
    const Metrics m = metrics(m_config.size);
    const QRect content = rect().adjusted(m.paddingHorizontal, 0, -m.paddingHorizontal, 0);
    const QFontMetrics fm(captionFont());
    int textWidth = fm.horizontalAdvance(m_config.text);
    const int iconWidth = m_config.icon ? m.iconSize + (m_config.text.isEmpty() ? 0 : kGap) : 0;
    int x = content.left();
    if (m_config.centered || width() > sizeHint().width()) {
        x = content.left() + std::max(0, (content.width() - textWidth - iconWidth) / 2);
    }
    if (m_config.icon) {
        const QRectF iconRect(x, (height() - m.iconSize) / 2.0, m.iconSize, m.iconSize);
        GlyphIconEngine::paintGlyph(&p, iconRect, GlyphIconEngine::resolve(*m_config.icon), c.caption);
        x += iconWidth;
    }
    p.setFont(captionFont());
    p.setPen(c.caption);
    const int room = content.right() + 1 - x;
    const QString shown = fm.elidedText(m_config.text, Qt::ElideRight, std::max(0, room));
    p.drawText(QRect(x, 0, std::max(0, room), height()), Qt::AlignLeft | Qt::AlignVCenter, shown);
}
