#include "core/Debouncer.h"

#include "core/Clock.h"

void Debouncer::run(std::function<void()> action)
{
    cancel();
    m_timer = TimerFactory::instance().start(m_milliseconds, std::move(action));
}

void Debouncer::cancel()
{
    if (m_timer) {
        m_timer->cancel();
        m_timer.reset();
    }
}

bool Debouncer::isPending() const
{
    return m_timer && m_timer->isActive();
}
