#include "ui/controls/AnimationController.h"

#include "core/Clock.h"
#include "ui/Motion.h"

#include <QPointer>

#include <algorithm>
#include <cmath>

AnimationController::AnimationController(int durationMs, QObject* parent)
    : QObject(parent), m_durationMs(std::max(1, durationMs))
{
}

AnimationController::~AnimationController()
{
    if (m_tick) {
        m_tick->cancel();
    }
}

double AnimationController::valueAt(qint64 nowMs) const
{
    if (!m_running) {
        return m_value;
    }
    const double elapsed = double(std::max<qint64>(0, nowMs - m_startMs));
    double f = elapsed / double(m_runMs);
    if (m_repeat) {
        if (m_repeatReverse) {
            const double cycle = std::fmod(f, 2.0);
            f = cycle <= 1.0 ? cycle : 2.0 - cycle;
        } else {
            f = std::fmod(f, 1.0);
        }
    } else {
        f = std::min(1.0, f);
    }
    const double eased = m_curve ? m_curve(f) : f;
    return m_from + (m_to - m_from) * eased;
}

bool AnimationController::doneAt(qint64 nowMs) const
{
    return m_running && !m_repeat && nowMs - m_startMs >= m_runMs;
}

double AnimationController::value() const
{
    return valueAt(Clock::instance().nowMs());
}

AnimationController::Status AnimationController::status() const
{
    if (m_running) {
        return m_to >= m_from ? Status::forward : Status::reverse;
    }
    return m_value >= 1.0 ? Status::completed : Status::dismissed;
}

void AnimationController::setValue(double value)
{
    stop();
    m_value = std::clamp(value, 0.0, 1.0);
    emit ticked();
}

void AnimationController::forward(std::optional<double> from)
{
    const double begin = from.value_or(value());
    start(begin, 1.0, int(std::lround(m_durationMs * (1.0 - begin))), {});
}

void AnimationController::reverse()
{
    const double begin = value();
    start(begin, 0.0, int(std::lround(m_durationMs * begin)), {});
}

void AnimationController::animateTo(double target, int durationMs, std::function<double(double)> curve)
{
    start(value(), std::clamp(target, 0.0, 1.0), durationMs, std::move(curve));
}

void AnimationController::repeat(bool reverse)
{
    stop();
    if (!Motion::enabled()) {
        return;
    }
    m_from = 0.0;
    m_to = 1.0;
    m_curve = {};
    m_runMs = m_durationMs;
    m_repeat = true;
    m_repeatReverse = reverse;
    m_startMs = Clock::instance().nowMs();
    m_running = true;
    scheduleTick();
}

void AnimationController::stop()
{
    if (m_running) {
        m_value = value();
    }
    m_running = false;
    m_repeat = false;
    if (m_tick) {
        m_tick->cancel();
        m_tick.reset();
    }
}

void AnimationController::start(double from, double to, int durationMs, std::function<double(double)> curve)
{
    stop();
    if (!Motion::enabled() || durationMs <= 0 || from == to) {
        m_value = to;
        emit ticked();
        emit finished(to >= 1.0 ? Status::completed : Status::dismissed);
        return;
    }
    m_from = from;
    m_to = to;
    m_curve = std::move(curve);
    m_runMs = durationMs;
    m_startMs = Clock::instance().nowMs();
    m_value = from;
    m_running = true;
    scheduleTick();
}

void AnimationController::scheduleTick()
{
    QPointer<AnimationController> self(this);
    // The last tick lands on the end exactly, so the finish is not a frame late.
    qint64 delay = kFrameMs;
    if (!m_repeat) {
        const qint64 left = m_startMs + m_runMs - Clock::instance().nowMs();
        delay = std::clamp<qint64>(left, 0, kFrameMs);
    }
    m_tick = TimerFactory::instance().start(delay, [self] {
        if (self) {
            self->onTick();
        }
    });
}

void AnimationController::onTick()
{
    const qint64 now = Clock::instance().nowMs();
    if (doneAt(now)) {
        m_value = m_to;
        m_running = false;
        m_tick.reset();
        emit ticked();
        emit finished(m_value >= 1.0 ? Status::completed : Status::dismissed);
        return;
    }
    emit ticked();
    if (m_running) {
        scheduleTick();
    }
}
