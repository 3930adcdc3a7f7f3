#pragma once

#ifndef Q_MOC_RUN // moc cannot read the C++20 library headers
#include <coroutine>
#endif
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// A one-shot completion that coroutines can await. Completing it resumes every
// waiter in the order it started waiting; a waiter that starts after completion
// continues at once. Completing twice is a no-op.
template <typename T>
class Completer {
    struct Shared {
        std::optional<T> value;
        std::exception_ptr error;
        bool done = false;
        std::vector<std::coroutine_handle<>> waiters;
    };

public:
    Completer() : m_shared(std::make_shared<Shared>()) {}

    bool isCompleted() const { return m_shared->done; }

    void complete(T value)
    {
        if (m_shared->done) {
            return;
        }
        m_shared->value = std::move(value);
        finish();
    }

    void completeError(std::exception_ptr error)
    {
        if (m_shared->done) {
            return;
        }
        m_shared->error = std::move(error);
        finish();
    }

    // The awaitable of this completion. It holds the shared state, so a waiter stays
    // valid even if the Completer that made it is replaced.
    struct Awaiter {
        std::shared_ptr<Shared> shared;
        bool await_ready() const noexcept { return shared->done; }
        void await_suspend(std::coroutine_handle<> h) { shared->waiters.push_back(h); }
        T await_resume()
        {
            if (shared->error) {
                std::rethrow_exception(shared->error);
            }
            return *shared->value;
        }
    };
    Awaiter future() const { return Awaiter{m_shared}; }

private:
    void finish()
    {
        auto keep = m_shared;
        keep->done = true;
        auto waiters = std::move(keep->waiters);
        keep->waiters.clear();
        for (auto h : waiters) {
            h.resume();
        }
    }

    std::shared_ptr<Shared> m_shared;
};
