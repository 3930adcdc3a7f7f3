#include "core/Clock.h"

#include <QPointer>
#include <QTimer>

namespace {
SystemClock g_systemClock;
Clock* g_clock = nullptr;
SystemTimerFactory g_systemTimers;
TimerFactory* g_timers = nullptr;

class QtTimerHandle final : public TimerHandle {
public:
    QtTimerHandle(qint64 delayMs, std::function<void()> callback)
        : m_timer(new QTimer), m_callback(std::move(callback))
    {
        m_timer->setSingleShot(true);
        m_timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(m_timer, &QTimer::timeout, m_timer, [this] {
            // The callback may drop the last handle; move it out first.
            auto cb = std::move(m_callback);
            m_callback = nullptr;
            if (cb) {
                cb();
            }
        });
        m_timer->start(static_cast<int>(std::max<qint64>(0, delayMs)));
    }
    ~QtTimerHandle() override
    {
        // The handle may be dropped from inside its own timeout; let Qt delete the timer.
        m_timer->stop();
        m_timer->disconnect();
        m_timer->deleteLater();
    }
    void cancel() override
    {
        m_timer->stop();
        m_callback = nullptr;
    }
    bool isActive() const override { return m_timer->isActive(); }

private:
    QTimer* m_timer;
    std::function<void()> m_callback;
};
} // namespace

Clock& Clock::instance()
{
    return g_clock != nullptr ? *g_clock : g_systemClock;
}

void Clock::setInstance(Clock* clock)
{
    g_clock = clock;
}

TimerFactory& TimerFactory::instance()
{
    return g_timers != nullptr ? *g_timers : g_systemTimers;
}

void TimerFactory::setInstance(TimerFactory* factory)
{
    g_timers = factory;
}

Completer<bool>::Awaiter TimerFactory::delay(qint64 delayMs)
{
    Completer<bool> done;
    // The handle keeps itself alive until it fires.
    auto holder = std::make_shared<std::shared_ptr<TimerHandle>>();
    *holder = start(delayMs, [done, holder]() mutable {
        holder->reset();
        done.complete(true);
    });
    return done.future();
}

std::shared_ptr<TimerHandle> SystemTimerFactory::start(qint64 delayMs, std::function<void()> callback)
{
    return std::make_shared<QtTimerHandle>(delayMs, std::move(callback));
}

struct ManualTimerFactory::Entry : TimerHandle {
    std::function<void()> callback;
    bool active = true;
    void cancel() override
    {
        active = false;
        callback = nullptr;
    }
    bool isActive() const override { return active; }
};

ManualTimerFactory::~ManualTimerFactory() = default;

std::shared_ptr<TimerHandle> ManualTimerFactory::start(qint64 delayMs, std::function<void()> callback)
{
    auto entry = std::make_shared<Entry>();
    entry->callback = std::move(callback);
    m_queue.emplace(m_clock.nowMs() + std::max<qint64>(0, delayMs), entry);
    return entry;
}

void ManualTimerFactory::advanceMs(qint64 ms)
{
    const qint64 target = m_clock.nowMs() + ms;
    while (!m_queue.empty() && m_queue.begin()->first <= target) {
        auto it = m_queue.begin();
        const qint64 due = it->first;
        auto entry = it->second;
        m_queue.erase(it);
        if (!entry->active) {
            continue;
        }
        entry->active = false;
        m_clock.setNowMs(std::max(due, m_clock.nowMs()));
        auto cb = std::move(entry->callback);
        entry->callback = nullptr;
        if (cb) {
            cb();
        }
    }
    m_clock.setNowMs(target);
}

int ManualTimerFactory::pendingCount() const
{
    int n = 0;
    for (const auto& [due, entry] : m_queue) {
        n += entry->active ? 1 : 0;
    }
    return n;
}
