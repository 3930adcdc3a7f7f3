#pragma once

#include "core/Completer.h"

#include <QHash>

#include <functional>

// Runs at most one operation per key at a time: a caller that arrives while the
// operation for its key is running waits for that run and gets its result (or
// its error). The key is released before the result is handed out, so a caller
// that arrives after completion starts a new run.
template <typename Key, typename T>
class SingleFlight {
public:
    bool isRunning(const Key& key) const { return m_inFlight.contains(key); }
    int runningCount() const { return int(m_inFlight.size()); }

    // The key is taken by value: the run outlives the caller's expression.
    QCoro::Task<T> run(Key key, std::function<QCoro::Task<T>()> operation)
    {
        if (auto it = m_inFlight.find(key); it != m_inFlight.end()) {
            auto pending = it.value();
            if constexpr (std::is_void_v<T>) {
                co_await pending.future();
                co_return;
            } else {
                co_return co_await pending.future();
            }
        }
        Completer<T> pending;
        m_inFlight.insert(key, pending);
        try {
            if constexpr (std::is_void_v<T>) {
                co_await operation();
                release(key, pending);
                pending.complete();
                co_return;
            } else {
                T result = co_await operation();
                release(key, pending);
                pending.complete(result);
                co_return result;
            }
        } catch (...) {
            release(key, pending);
            pending.completeError(std::current_exception());
            throw;
        }
    }

private:
    void release(const Key& key, const Completer<T>& pending)
    {
        // Only the run that owns the slot frees it.
        if (auto it = m_inFlight.find(key); it != m_inFlight.end() && it.value() == pending) {
            m_inFlight.erase(it);
        }
    }

    QHash<Key, Completer<T>> m_inFlight;
};
