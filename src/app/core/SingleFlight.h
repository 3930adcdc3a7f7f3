#pragma once

#include "core/Completer.h"

#include <QCoroTask>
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
            Completer<T> pending = it.value().pending;
            T shared = co_await pending.future();
            co_return shared;
        }
        const quint64 run = ++m_runs;
        Completer<T> pending;
        Slot slot;
        slot.pending = pending;
        slot.run = run;
        m_inFlight.insert(key, slot);
        try {
            T result = co_await operation();
            release(key, run);
            pending.complete(result);
            co_return result;
        } catch (...) {
            release(key, run);
            pending.completeError(std::current_exception());
            throw;
        }
    }

private:
    struct Slot {
        Completer<T> pending;
        quint64 run = 0;
    };

    void release(const Key& key, quint64 run)
    {
        // Only the run that owns the slot frees it.
        if (auto it = m_inFlight.find(key); it != m_inFlight.end() && it.value().run == run) {
            m_inFlight.erase(it);
        }
    }

    QHash<Key, Slot> m_inFlight;
    quint64 m_runs = 0;
};
