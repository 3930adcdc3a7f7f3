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
            Completer<T> pending = it.value();
            T shared = co_await pending.future();
            co_return shared;
        }
        // Only this run frees the key: no other run can take it while it is held.
        Completer<T> pending;
        m_inFlight.insert(key, pending);
        try {
            T result = co_await operation();
            m_inFlight.remove(key);
            pending.complete(result);
            co_return result;
        } catch (...) {
            m_inFlight.remove(key);
            pending.completeError(std::current_exception());
            throw;
        }
    }

private:
    QHash<Key, Completer<T>> m_inFlight;
};
