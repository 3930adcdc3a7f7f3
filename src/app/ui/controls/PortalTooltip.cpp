#include "ui/controls/PortalTooltip.h"

#include "core/Clock.h"
#include "ui/theme/ThemeScope.h"

#include <QApplication>
#include <QGraphicsDropShadowEffect>
#include <QMouseEvent>
#include <QVBoxLayout>

PortalTooltip::PortalTooltip(QWidget* child, QWidget* content, PortalTooltipConfig config, QWidget* parent)
    : QWidget(parent), m_child(child), m_config(std::move(config))
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(child);
    setAttribute(Qt::WA_Hover);

    const WSemanticColors& c = ThemeScope::of(this).colors();
    auto* bubble = new QWidget;
    bubble->setObjectName(QStringLiteral("portal_tooltip_bubble"));
    bubble->setAttribute(Qt::WA_StyledBackground);
    bubble->setStyleSheet(QStringLiteral("#portal_tooltip_bubble { background: %1; border: 1px solid %2; "
                                         "border-radius: 4px; }")
                              .arg(m_config.background.value_or(c.surfaceDefault).name(QColor::HexArgb),
                                   c.borderSubtle.name(QColor::HexArgb)));
    auto* shadow = new QGraphicsDropShadowEffect(bubble);
    shadow->setBlurRadius(8);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(0, 0, 0, qRound(255 * 0.15)));
    bubble->setGraphicsEffect(shadow);
    auto* inner = new QVBoxLayout(bubble);
    inner->setContentsMargins(1, 1, 1, 1);
    inner->addWidget(content);
    bubble->hide();
    m_bubble = bubble;
    if (m_config.trigger == PortalTooltipTrigger::tap) {
        // Taps on the target (its empty areas included) toggle; a tap outside
        // target and bubble closes; one inside the bubble does nothing.
        qApp->installEventFilter(this);
        setCursor(Qt::PointingHandCursor);
    }
}

PortalTooltip::~PortalTooltip()
{
    if (m_hoverTimer) {
        m_hoverTimer->cancel();
    }
    delete m_bubble.data();
}

void PortalTooltip::enterEvent(QEnterEvent* event)
{
    if (m_config.trigger == PortalTooltipTrigger::hover) {
        if (m_hoverTimer) {
            m_hoverTimer->cancel();
        }
        QPointer<PortalTooltip> self(this);
        m_hoverTimer = TimerFactory::instance().start(m_config.hoverDelayMs, [self] {
            if (self) {
                self->showBubble();
            }
        });
    }
    QWidget::enterEvent(event);
}

void PortalTooltip::leaveEvent(QEvent* event)
{
    if (m_config.trigger == PortalTooltipTrigger::hover) {
        hideBubble();
    }
    QWidget::leaveEvent(event);
}

void PortalTooltip::hideEvent(QHideEvent* event)
{
    hideBubble();
    QWidget::hideEvent(event);
}

bool PortalTooltip::containsGlobal(const QWidget* widget, QPoint global) const
{
    return widget != nullptr && widget->isVisible() && QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()).contains(global);
}

bool PortalTooltip::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress || !qobject_cast<QWidget*>(watched) ||
        static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) {
        return false;
    }
    // One press reaches the filter once per receiver on its way up; act on the
    // first (the deepest widget) only.
    // A press that a widget ignores travels up to its parents as a new event
    // with the same time and place: act once per press.
    auto* mouse = static_cast<QMouseEvent*>(event);
    const QPoint global = mouse->globalPosition().toPoint();
    if (m_lastPressTime == mouse->timestamp() && m_lastPressAt == global) {
        return false;
    }
    m_lastPressTime = mouse->timestamp();
    m_lastPressAt = global;
    if (containsGlobal(m_bubble, global)) {
        return false;
    }
    if (containsGlobal(this, global)) {
        if (m_visible) {
            hideBubble();
        } else {
            showBubble();
        }
        return false;
    }
    hideBubble();
    return false;
}

void PortalTooltip::showBubble()
{
    if (m_hoverTimer) {
        m_hoverTimer->cancel();
    }
    if (m_visible || !isVisible() || !m_bubble) {
        return;
    }
    m_visible = true;
    Portal::show(m_bubble, this);
    m_bubble->adjustSize();
    place();
}

void PortalTooltip::hideBubble()
{
    if (m_hoverTimer) {
        m_hoverTimer->cancel();
    }
    if (!m_visible) {
        return;
    }
    m_visible = false;
    if (m_bubble) {
        m_bubble->hide();
    }
}

void PortalTooltip::place()
{
    const QRect target = Portal::targetRect(this);
    const QSize size = m_bubble->size();
    const QPoint at = Portal::beside(target, size, m_config.direction, m_config.gap);
    m_bubble->move(Portal::keepInside(at, size, Portal::area(this)));
}
