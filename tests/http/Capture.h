#pragma once

#include <QCoroTask>

#include <exception>
#include <optional>

// QCoro::waitFor never returns when the task throws; tests wait for this
// wrapper instead, which hands back either the value or the exception.
template <typename T>
struct Captured {
    std::optional<T> value;
    std::exception_ptr error;
};

template <typename T>
QCoro::Task<Captured<T>> capture(QCoro::Task<T> task)
{
    Captured<T> out;
    try {
        T value = co_await std::move(task);
        out.value = std::move(value);
    } catch (...) {
        out.error = std::current_exception();
    }
    co_return out;
}
