#pragma once

#include <QCoroTask>
#include <QCoreApplication>
#include <QMetaObject>

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

// A one-shot result that any number of coroutines can wait for: the pending
// result of an operation that someone else completes later (a queued request,
// a shared in-flight call). Completing twice is refused, not an error.
template <typename T>
class Completer {
    using Value = std::conditional_t<std::is_void_v<T>, bool, T>;

    struct State {
        std::optional<Value> value;
        std::exception_ptr error;
        bool done = false;
        std::vector<std::coroutine_handle<>> waiters;
    };

    // Holds a plain pointer: the waiting coroutine keeps the state alive, and
    // g++ 12 mishandles class temporaries with owning members in co_await.
    struct Awaiter {
        State* state;
        bool await_ready() const noexcept { return state->done; }
        void await_suspend(std::coroutine_handle<> h) { state->waiters.push_back(h); }
        void await_resume() const noexcept {}
    };

public:
    Completer() : m_state(std::make_shared<State>()) {}

    bool isCompleted() const { return m_state->done; }

    template <typename U = T>
        requires(!std::is_void_v<U>)
    bool complete(U value)
    {
        if (m_state->done) {
            return false;
        }
        m_state->value.emplace(std::move(value));
        finish();
        return true;
    }

    template <typename U = T>
        requires std::is_void_v<U>
    bool complete()
    {
        if (m_state->done) {
            return false;
        }
        m_state->value.emplace(true);
        finish();
        return true;
    }

    bool completeError(std::exception_ptr error)
    {
        if (m_state->done) {
            return false;
        }
        m_state->error = std::move(error);
        finish();
        return true;
    }

    // Waits for the result; rethrows the error it was completed with.
    QCoro::Task<T> future() const
    {
        auto state = m_state;
        co_await Awaiter{state.get()};
        if (state->error) {
            std::rethrow_exception(state->error);
        }
        if constexpr (!std::is_void_v<T>) {
            // A copy per waiter: co_return of an lvalue would move it out.
            T copy = *state->value;
            co_return copy;
        }
    }

    bool operator==(const Completer& other) const { return m_state == other.m_state; }

private:
    void finish()
    {
        m_state->done = true;
        auto waiters = std::move(m_state->waiters);
        m_state->waiters.clear();
        // Waiters resume from the event loop, never inside the completing call,
        // so a completer can be completed from anywhere without re-entrance.
        for (auto h : waiters) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [h]() { h.resume(); }, Qt::QueuedConnection);
        }
    }

    std::shared_ptr<State> m_state;
};
