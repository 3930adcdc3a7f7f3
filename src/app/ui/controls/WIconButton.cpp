#include "ui/controls/WIconButton.h"

#include "ui/GlyphIconEngine.h"
#include "ui/controls/Portal.h"
#include "ui/theme/ThemeScope.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace {
constexpr int kTooltipGap = 4;
} // namespace

WIconButton::WIconButton(WIconButtonConfig config, QWidget* parent)
    : QAbstractButton(parent), m_config(std::move(config))
{
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_config.onPressed) {
            hideTooltip();
            m_config.onPressed();
        }
    });
    render();
}

WIconButton::~WIconButton()
{
    delete m_bubble.data();
}

void WIconButton::setConfig(WIconButtonConfig config)
{
    m_config = std::move(config);
    render();
}

void WIconButton::render()
{
    const bool enabled = static_cast<bool>(m_config.onPressed);
    setEnabled(enabled);
    setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (m_bubble) {
        m_bubble->setText(m_config.tooltip.value_or(QString()));
    }
    updateGeometry();
    update();
}

std::optional<QColor> WIconButton::getEffectiveColor(bool hovered) const
{
    if (!m_config.onPressed) {
        return std::nullopt;
    }
    if (m_config.color) {
        if (hovered) {
            return *m_config.color;
        }
        QColor c = *m_config.color;
        c.setAlphaF(c.alphaF() * 0.8);
        return c;
    }
    if (hovered) {
        return ThemeScope::of(this).colors().textStrong;
    }
    return std::nullopt;
}

QColor WIconButton::glyphColor() const
{
    if (auto c = getEffectiveColor(m_hovered)) {
        return *c;
    }
    const WSemanticColors& colors = ThemeScope::of(this).colors();
    return isEnabled() ? colors.textPrimary : colors.textDisabled;
}

QColor WIconButton::hoverColor() const
{
    if (m_config.color) {
        QColor c = *m_config.color;
        c.setAlphaF(c.alphaF() * 0.2);
        return c;
    }
    return ThemeScope::of(this).colors().fillBrandHover;
}

int WIconButton::splashRadius() const
{
    return qRound((16 + m_config.iconSize) / 2.0);
}

QSize WIconButton::sizeHint() const
{
    // Compact density: the glyph with room for its highlight circle.
    const int side = 2 * splashRadius();
    return {side, side};
}

bool WIconButton::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        showTooltip();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::Hide) {
        hideTooltip();
    }
    return QAbstractButton::event(event);
}

void WIconButton::enterEvent(QEnterEvent* event)
{
    if (isEnabled()) {
        m_hovered = true;
        update();
    }
    QAbstractButton::enterEvent(event);
}

void WIconButton::leaveEvent(QEvent* event)
{
    m_hovered = false;
    hideTooltip();
    update();
    QAbstractButton::leaveEvent(event);
}

void WIconButton::showTooltip()
{
    const QString text = m_config.tooltip.value_or(QString());
    if (text.isEmpty() || !isVisible()) {
        return;
    }
    if (!m_bubble) {
        const WSemanticColors& c = ThemeScope::of(this).colors();
        m_bubble = new QLabel(text);
        m_bubble->setTextFormat(Qt::PlainText);
        m_bubble->setObjectName(QStringLiteral("wiconbutton_tooltip"));
        m_bubble->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_bubble->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border-radius: 4px; "
                                               "padding: 4px 8px; font-size: 12px; }")
                                    .arg(c.surfaceTooltip.name(QColor::HexArgb), c.textPrimary.name(QColor::HexArgb)));
    }
    m_bubble->adjustSize();
    Portal::show(m_bubble, this);
    // Above the button, unless there is no room there.
    const QRect target = Portal::targetRect(this);
    const QRect area = Portal::area(this);
    QPoint at = Portal::beside(target, m_bubble->size(), Portal::Direction::up, kTooltipGap);
    if (at.y() < area.top()) {
        at = Portal::beside(target, m_bubble->size(), Portal::Direction::down, kTooltipGap);
    }
    m_bubble->move(Portal::keepInside(at, m_bubble->size(), area));
}

void WIconButton::hideTooltip()
{
    if (m_bubble) {
        m_bubble->hide();
    }
}

void WIconButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF centre = QRectF(rect()).center();
    if (m_hovered && isEnabled()) {
        p.setPen(Qt::NoPen);
        p.setBrush(hoverColor());
        const double r = std::min<double>(splashRadius(), std::min(width(), height()) / 2.0);
        p.drawEllipse(centre, r, r);
    }
    const double s = m_config.iconSize;
    const QRectF glyphRect(centre.x() - s / 2.0, centre.y() - s / 2.0, s, s);
    GlyphIconEngine::paintGlyph(&p, glyphRect, GlyphIconEngine::resolve(m_config.glyph), glyphColor());
}
