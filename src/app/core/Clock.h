#pragma once

#include "core/Completer.h"

#include <QDateTime>

#include <functional>
#include <map>
#include <memory>

// The one source of "now". Code that reads the time asks Clock::instance(), so
// tests can install a ManualClock and move time forward instead of waiting.
class Clock {
public:
    virtual ~Clock() = default;

    // Milliseconds since the Unix epoch (UTC).
    virtual qint64 nowMs() const = 0;

    QDateTime nowUtc() const { return QDateTime::fromMSecsSinceEpoch(nowMs(), Qt::UTC); }
    QDateTime nowLocal() const { return QDateTime::fromMSecsSinceEpoch(nowMs()).toLocalTime(); }

    // The process-wide clock (a SystemClock unless a test installed another).
    static Clock& instance();
    // Installs a clock (not owned); nullptr restores the system clock.
    static void setInstance(Clock* clock);
};

class SystemClock final : public Clock {
public:
    qint64 nowMs() const override { return QDateTime::currentMSecsSinceEpoch(); }
};

// A clock that only moves when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(qint64 startMs = 1'700'000'000'000) : m_nowMs(startMs) {}
    qint64 nowMs() const override { return m_nowMs; }
    void setNowMs(qint64 ms) { m_nowMs = ms; }
    void advanceMs(qint64 ms) { m_nowMs += ms; }

private:
    qint64 m_nowMs;
};

// A started one-shot timer. Cancelling it (or dropping every handle) keeps its
// callback from running.
class TimerHandle {
public:
    virtual ~TimerHandle() = default;
    virtual void cancel() = 0;
    virtual bool isActive() const = 0;
};

// The one source of timers, beside the clock: code that waits or schedules asks
// TimerFactory::instance(), so tests install a ManualTimerFactory and advance time.
class TimerFactory {
public:
    virtual ~TimerFactory() = default;

    // Runs the callback once after the delay, on the calling thread's event loop.
    // The callback runs only while the returned handle lives and was not cancelled.
    virtual std::shared_ptr<TimerHandle> start(qint64 delayMs, std::function<void()> callback) = 0;

    // Completes after the delay.
    Completer<bool>::Awaiter delay(qint64 delayMs);

    static TimerFactory& instance();
    // Installs a factory (not owned); nullptr restores the event-loop timers.
    static void setInstance(TimerFactory* factory);
};

// Timers on the Qt event loop.
class SystemTimerFactory final : public TimerFactory {
public:
    std::shared_ptr<TimerHandle> start(qint64 delayMs, std::function<void()> callback) override;
};

// Timers that fire only when the test advances time. Advancing moves the given
// ManualClock as well, and fires the due timers in deadline order (ties in start
// order), each with the clock set to its deadline.
class ManualTimerFactory final : public TimerFactory {
public:
    explicit ManualTimerFactory(ManualClock& clock) : m_clock(clock) {}
    ~ManualTimerFactory() override;

    std::shared_ptr<TimerHandle> start(qint64 delayMs, std::function<void()> callback) override;

    void advanceMs(qint64 ms);
    // Number of timers that have not fired and were not cancelled.
    int pendingCount() const;

private:
    struct Entry;
    ManualClock& m_clock;
    std::multimap<qint64, std::shared_ptr<Entry>> m_queue;
};
