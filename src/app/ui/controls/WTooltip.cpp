#include "ui/controls/WTooltip.h"

#include "core/Clock.h"
#include "ui/OverlayKit.h"
#include "ui/controls/AnimationController.h"
#include "ui/controls/Curves.h"
#include "ui/controls/Portal.h"
#include "ui/theme/ThemeScope.h"

#include <QEnterEvent>
#include <QGraphicsEffect>
#include <QPainter>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// The bubble tells its owner when the pointer enters and leaves it.
class TooltipBubble : public QWidget {
public:
    explicit TooltipBubble(WTooltip* owner) : m_owner(owner) { setAttribute(Qt::WA_Hover); }

protected:
    void enterEvent(QEnterEvent* event) override
    {
        if (m_owner) {
            m_owner->onTooltipEnter();
        }
        QWidget::enterEvent(event);
    }
    void leaveEvent(QEvent* event) override
    {
        if (m_owner) {
            m_owner->onTooltipExit();
        }
        QWidget::leaveEvent(event);
    }

private:
    QPointer<WTooltip> m_owner;
};

// Fades the bubble and scales it about the middle of the edge it grows from,
// so it seems to come out of the target's side.
class GrowEffect : public QGraphicsEffect {
public:
    explicit GrowEffect(QObject* parent) : QGraphicsEffect(parent) {}

    void setFrame(double opacity, double scale, Qt::Alignment origin)
    {
        m_opacity = opacity;
        m_scale = scale;
        m_origin = origin;
        update();
    }

protected:
    void draw(QPainter* painter) override
    {
        if (m_opacity <= 0.0) {
            return;
        }
        QPoint offset;
        const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset);
        if (pixmap.isNull()) {
            return;
        }
        const QRectF box(offset, QSizeF(pixmap.size()) / pixmap.devicePixelRatio());
        const QPointF origin(m_origin & Qt::AlignRight ? box.right() : box.left(), box.center().y());
        painter->save();
        painter->setOpacity(painter->opacity() * m_opacity);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->translate(origin);
        painter->scale(m_scale, m_scale);
        painter->translate(-origin);
        painter->drawPixmap(offset, pixmap);
        painter->restore();
    }

private:
    double m_opacity = 1.0;
    double m_scale = 1.0;
    Qt::Alignment m_origin = Qt::AlignLeft;
};
} // namespace

WTooltip::WTooltip(QWidget* child, WTooltipConfig config, QWidget* parent)
    : QWidget(parent), m_child(child), m_config(std::move(config)),
      m_animation(new AnimationController(m_config.animationMs, this))
{
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(child);
    if (tracksPointer()) {
        setAttribute(Qt::WA_Hover);
    }
    connect(m_animation, &AnimationController::ticked, this, &WTooltip::applyAnimation);
    connect(m_animation, &AnimationController::finished, this, [this](AnimationController::Status status) {
        // The reverse has finished: the bubble goes.
        if (status == AnimationController::Status::dismissed && m_visible) {
            m_visible = false;
            if (m_bubble) {
                m_bubble->hide();
            }
        }
    });
}

WTooltip::~WTooltip()
{
    if (m_showTimer) {
        m_showTimer->cancel();
    }
    if (m_hideTimer) {
        m_hideTimer->cancel();
    }
    delete m_bubble.data();
}

bool WTooltip::tracksPointer() const
{
    return static_cast<bool>(m_config.content) || m_config.message.has_value();
}

int WTooltip::roomRight() const
{
    const QRect target = Portal::targetRect(m_child);
    return window()->width() - target.left() - target.width();
}

WTooltip::Placement WTooltip::placement() const
{
    return placementFor(roomRight());
}

Qt::Alignment WTooltip::scaleOrigin() const
{
    return originFor(roomRight());
}

double WTooltip::bubbleScale() const
{
    return 0.8 + 0.2 * Curves::easeOutBack(m_animation->value());
}

void WTooltip::enterEvent(QEnterEvent* event)
{
    if (tracksPointer()) {
        scheduleShow();
    }
    QWidget::enterEvent(event);
}

void WTooltip::leaveEvent(QEvent* event)
{
    if (tracksPointer()) {
        scheduleHide();
    }
    QWidget::leaveEvent(event);
}

void WTooltip::scheduleShow()
{
    if (m_hideTimer) {
        m_hideTimer->cancel();
    }
    if (m_showTimer) {
        m_showTimer->cancel();
    }
    QPointer<WTooltip> self(this);
    m_showTimer = TimerFactory::instance().start(m_config.showDelayMs, [self] {
        if (self) {
            self->showTooltip();
        }
    });
}

void WTooltip::scheduleHide()
{
    // A quick pass over the target shows nothing.
    if (m_showTimer) {
        m_showTimer->cancel();
    }
    if (m_hideTimer) {
        m_hideTimer->cancel();
    }
    QPointer<WTooltip> self(this);
    m_hideTimer = TimerFactory::instance().start(kHideGraceMs, [self] {
        if (self && !self->m_overBubble) {
            self->hideTooltip();
        }
    });
}

void WTooltip::showTooltip()
{
    if (!isVisible()) {
        return;
    }
    m_visible = true;
    buildBubble();
    Portal::show(m_bubble, m_child);
    placeBubble();
    m_animation->forward();
    applyAnimation();
}

void WTooltip::hideTooltip()
{
    if (!m_visible) {
        return;
    }
    m_animation->reverse();
}

void WTooltip::onTooltipEnter()
{
    m_overBubble = true;
    if (m_hideTimer) {
        m_hideTimer->cancel();
    }
}

void WTooltip::onTooltipExit()
{
    m_overBubble = false;
    scheduleHide();
}

void WTooltip::buildBubble()
{
    if (m_bubble) {
        return;
    }
    const WSemanticColors& c = ThemeScope::of(this).colors();
    auto* bubble = new TooltipBubble(this);
    bubble->setObjectName(QStringLiteral("wtooltip_bubble"));
    bubble->setGraphicsEffect(new GrowEffect(bubble));
    auto* outer = new QVBoxLayout(bubble);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* card = new QWidget(bubble);
    card->setObjectName(QStringLiteral("wtooltip_card"));
    card->setAttribute(Qt::WA_StyledBackground);
    card->setStyleSheet(QStringLiteral("#wtooltip_card { background: %1; border-radius: 6px; }")
                            .arg(c.surfaceTooltip.name(QColor::HexArgb)));
    card->setMaximumSize(kMaxSide, kMaxSide);
    outer->addWidget(card);
    auto* inner = new QVBoxLayout(card);
    if (m_config.content) {
        // Rich content scrolls inside the bubble, its scroll bar always shown.
        inner->setContentsMargins(0, 0, 0, 0);
        auto* scroll = new QScrollArea(card);
        scroll->setObjectName(QStringLiteral("wtooltip_scroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        scroll->setWidgetResizable(true);
        scroll->setStyleSheet(QStringLiteral("background: transparent;"));
        scroll->setWidget(m_config.content());
        scroll->setMaximumSize(kMaxSide, kMaxSide);
        inner->addWidget(scroll);
    } else {
        inner->setContentsMargins(12, 8, 12, 8);
        auto* label = OverlayKit::label(*m_config.message, c.textPrimary, 12, 400, card);
        label->setWordWrap(true);
        label->setMaximumWidth(kMaxSide - 24);
        inner->addWidget(label);
    }
    bubble->setMaximumSize(kMaxSide, kMaxSide);
    bubble->adjustSize();
    m_bubble = bubble;
}

void WTooltip::placeBubble()
{
    const QRect target = Portal::targetRect(m_child);
    const QSize size = m_bubble->sizeHint().boundedTo(QSize(kMaxSide, kMaxSide));
    m_bubble->resize(size);
    QPoint at;
    if (placement() == Placement::left) {
        // Its centre-right on the target's centre-left, 8 to the left.
        at = QPoint(target.left() - kGap - size.width(), qRound(QRectF(target).center().y() - size.height() / 2.0));
    } else {
        // Its top-left on the target's top-right, 8 to the right.
        at = QPoint(target.left() + target.width() + kGap, target.top());
    }
    // The bubble is not shifted to stay inside the window.
    m_bubble->move(at);
}

void WTooltip::applyAnimation()
{
    if (!m_bubble) {
        return;
    }
    if (auto* e = dynamic_cast<GrowEffect*>(m_bubble->graphicsEffect())) {
        e->setFrame(std::clamp(Curves::easeOut(m_animation->value()), 0.0, 1.0), bubbleScale(), scaleOrigin());
    }
}
