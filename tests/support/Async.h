#pragma once

#include <QCoroTask>
#include <QElapsedTimer>
#include <QCoreApplication>
#include <QEventLoop>

#include <exception>
#include <functional>

namespace detail {

// QCoro::waitFor never returns when the task throws; these wrappers catch the
// exception so that runTask can raise it again in the test.
template <typename T>
QCoro::Task<T> catching(QCoro::Task<T> task, std::exception_ptr* error)
{
    try {
        T value = co_await task;
        co_return value;
    } catch (...) {
        *error = std::current_exception();
    }
    co_return T {};
}

inline QCoro::Task<> catching(QCoro::Task<> task, std::exception_ptr* error)
{
    try {
        co_await task;
    } catch (...) {
        *error = std::current_exception();
    }
}

} // namespace detail

// Runs a task to completion on a local event loop and returns its result; an
// exception of the task is raised again here.
template <typename T>
T runTask(QCoro::Task<T>&& task)
{
    std::exception_ptr error;
    T result = QCoro::waitFor(detail::catching(std::move(task), &error));
    if (error) {
        std::rethrow_exception(error);
    }
    return result;
}

inline void runTask(QCoro::Task<>&& task)
{
    std::exception_ptr error;
    QCoro::waitFor(detail::catching(std::move(task), &error));
    if (error) {
        std::rethrow_exception(error);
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
