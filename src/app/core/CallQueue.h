#pragma once

#include "core/Completer.h"

#include <QCoroTask>

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

// Runs asynchronous tasks strictly one after another, in the order they were added,
// on the calling thread's event loop; each caller gets its own task's result or error.
// It orders tasks, it does not lock: every thread has a queue of its own. A task that
// never completes holds up every later one.
class CallQueue {
public:
    template <typename T>
    static QCoro::Task<T> add(std::function<QCoro::Task<T>()> task)
    {
        using Slot = std::conditional_t<std::is_void_v<T>, bool, T>;
        auto completer = std::make_shared<Completer<Slot>>();
        enqueue([task = std::move(task), completer]() { return execute<T>(task, completer); });
        auto result = completer->future();
        if constexpr (std::is_void_v<T>) {
            co_await result;
        } else {
            co_return co_await result;
        }
    }

    // Tasks waiting (not counting the running one) on this thread.
    static int pendingCount();
    static bool isRunning();

private:
    using Job = std::function<QCoro::Task<>()>;
    static void enqueue(Job job);
    static void runNext();
    static QCoro::Task<> runJob(Job job);

    template <typename T, typename Slot>
    static QCoro::Task<> execute(std::function<QCoro::Task<T>()> task, std::shared_ptr<Completer<Slot>> completer)
    {
        try {
            if constexpr (std::is_void_v<T>) {
                co_await task();
                completer->complete(true);
            } else {
                Slot value = co_await task();
                completer->complete(std::move(value));
            }
        } catch (...) {
            completer->completeError(std::current_exception());
        }
    }
};
