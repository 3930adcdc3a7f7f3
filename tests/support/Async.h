#pragma once

#include <QCoroTask>
#include <QElapsedTimer>
#include <QCoreApplication>
#include <QEventLoop>

#include <exception>
#include <functional>
#include <optional>

// Runs a task to completion on a local event loop and returns its result. A task
// that fails rethrows here (QCoro's waitFor alone would never return for it).
template <typename T>
T runTask(QCoro::Task<T>&& task)
{
    std::exception_ptr failure;
    auto guarded = [](QCoro::Task<T> inner, std::exception_ptr& error) -> QCoro::Task<std::optional<T>> {
        try {
            co_return co_await std::move(inner);
        } catch (...) {
            error = std::current_exception();
        }
        co_return std::nullopt;
    };
    std::optional<T> result = QCoro::waitFor(guarded(std::move(task), failure));
    if (failure) {
        std::rethrow_exception(failure);
    }
    return std::move(*result);
}

inline void runTask(QCoro::Task<>&& task)
{
    std::exception_ptr failure;
    auto guarded = [](QCoro::Task<> inner, std::exception_ptr& error) -> QCoro::Task<> {
        try {
            co_await std::move(inner);
        } catch (...) {
            error = std::current_exception();
        }
    };
    QCoro::waitFor(guarded(std::move(task), failure));
    if (failure) {
        std::rethrow_exception(failure);
    }
}

// Spins the event loop until the condition holds or the time runs out.
inline bool waitUntil(const std::function<bool()>& cond, int timeoutMs = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!cond()) {
        if (t.elapsed() > timeoutMs) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}
