#pragma once

#include <functional>
#include <memory>

class TimerHandle;

// Runs an action only after a quiet period: each run() replaces the pending
// action, so typing in a filter field triggers one search, for the last text.
// Timers come from TimerFactory, so tests advance time instead of waiting.
class Debouncer {
public:
    explicit Debouncer(int milliseconds) : m_milliseconds(milliseconds) {}
    ~Debouncer() { dispose(); }
    Debouncer(const Debouncer&) = delete;
    Debouncer& operator=(const Debouncer&) = delete;

    int milliseconds() const { return m_milliseconds; }
    // Cancels the pending action and runs this one after the quiet period.
    void run(std::function<void()> action);
    // Cancels the pending action.
    void cancel();
    void dispose() { cancel(); }
    bool isPending() const;

private:
    int m_milliseconds;
    std::shared_ptr<TimerHandle> m_timer;
};
