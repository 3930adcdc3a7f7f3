#include "ui/ToastLayer.h"

#include "core/Clock.h"
#include "ui/Motion.h"
#include "ui/OverlayHost.h"

#include <QGraphicsOpacityEffect>
#include <QVariantAnimation>

namespace {
const char* const kLayerName = "ToastLayer";

// The fade is only a look; the timers above decide what happens when.
void fade(QWidget* card, double from, double to)
{
    if (!Motion::enabled()) {
        return;
    }
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(card->graphicsEffect());
    if (effect == nullptr) {
        effect = new QGraphicsOpacityEffect(card);
        card->setGraphicsEffect(effect);
    }
    auto* animation = new QVariantAnimation(card);
    animation->setStartValue(from);
    animation->setEndValue(to);
    animation->setDuration(ToastLayer::kFadeMs);
    QObject::connect(animation, &QVariantAnimation::valueChanged, effect,
                     [effect](const QVariant& v) { effect->setOpacity(v.toDouble()); });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}
} // namespace

ToastLayer::ToastLayer(QWidget* window) : QObject(window), m_window(window)
{
    setObjectName(QLatin1String(kLayerName));
    connect(OverlayHost::of(window), &OverlayHost::windowResized, this, &ToastLayer::place);
}

ToastLayer* ToastLayer::of(QWidget* widget)
{
    QWidget* window = widget->window();
    if (auto* layer = window->findChild<ToastLayer*>(QLatin1String(kLayerName), Qt::FindDirectChildrenOnly)) {
        return layer;
    }
    return new ToastLayer(window);
}

void ToastLayer::show(QWidget* card, int durationMs)
{
    removeCurrent();
    m_card = card;
    OverlayHost::of(m_window)->add(card, OverlayHost::Layer::toasts);
    place();
    card->show();
    setPhase(Phase::fadingIn);
    fade(card, 0.0, 1.0);
    QPointer<ToastLayer> self(this);
    QPointer<QWidget> shown(card);
    TimerFactory& timers = TimerFactory::instance();
    m_fadeInDone = timers.start(kFadeMs, [self, shown] {
        if (self && shown && self->m_card == shown && self->m_phase == Phase::fadingIn) {
            self->setPhase(Phase::showing);
        }
    });
    m_fadeOut = timers.start(std::max(0, durationMs), [self, shown] {
        if (self && shown && self->m_card == shown) {
            self->setPhase(Phase::fadingOut);
            fade(shown, 1.0, 0.0);
        }
    });
    m_remove = timers.start(std::max(0, durationMs) + kFadeMs, [self, shown] {
        if (self && shown && self->m_card == shown) {
            self->removeCurrent();
        }
    });
}

void ToastLayer::removeCurrent()
{
    for (auto* timer : {&m_fadeInDone, &m_fadeOut, &m_remove}) {
        if (*timer) {
            (*timer)->cancel();
            timer->reset();
        }
    }
    if (m_card) {
        m_card->hide();
        m_card->deleteLater();
        m_card = nullptr;
    }
    setPhase(Phase::none);
}

void ToastLayer::place()
{
    if (!m_card) {
        return;
    }
    const int w = m_card->width() > 0 ? m_card->width() : m_card->sizeHint().width();
    const int h = m_card->hasHeightForWidth() ? m_card->heightForWidth(w) : m_card->sizeHint().height();
    m_card->setGeometry(m_window->width() - kRight - w, kTop, w, h);
}

void ToastLayer::setPhase(Phase phase)
{
    m_phase = phase;
}
