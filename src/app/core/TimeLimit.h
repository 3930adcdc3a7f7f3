#pragma once

#include "core/Clock.h"
#include "core/Completer.h"

#include <QCoroTask>

#include <optional>

// Waits for a task for at most timeoutMs. The answer is none when the time runs
// out first; the task itself is not stopped and its late result is dropped.
template <typename T>
QCoro::Task<std::optional<T>> withTimeLimit(QCoro::Task<T> task, int timeoutMs)
{
    Completer<std::optional<T>> outcome;
    auto runner = [](QCoro::Task<T> inner, Completer<std::optional<T>> done) -> QCoro::Task<> {
        try {
            T value = co_await std::move(inner);
            done.complete(std::optional<T>(std::move(value)));
        } catch (...) {
            done.completeError(std::current_exception());
        }
    };
    runner(std::move(task), outcome); // runs on by itself; the completer keeps the result
    // The timer comes from the shared factory, so tests can move time by hand.
    const auto timer =
        TimerFactory::instance().start(timeoutMs, [outcome]() mutable { outcome.complete(std::nullopt); });
    std::optional<T> result = co_await outcome.future();
    timer->cancel();
    co_return result;
}
