#pragma once

#include "core/Clock.h"
#include "core/Completer.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

// One item of a polling stream: the fetched value, or the error the fetch raised.
template <typename T>
struct PollingResult {
    std::optional<T> data;
    std::exception_ptr error;
    // The error's text (what() of a standard exception).
    QString errorText;

    bool isData() const { return data.has_value(); }
    bool isError() const { return !data.has_value(); }
};

// A listener's hold on a polling loop. cancel() (or dropping the last reference)
// ends the loop: no fetch starts after it, and a fetch still running publishes
// nothing. published() is emitted after each item reaches the listener.
class PollingSubscription : public QObject {
    Q_OBJECT
public:
    struct LoopState {
        bool cancelled = false;
        std::shared_ptr<TimerHandle> timer;
        std::shared_ptr<Completer<bool>> wake;
        int fetches = 0;
    };

    explicit PollingSubscription(std::shared_ptr<LoopState> state, QObject* parent = nullptr);
    ~PollingSubscription() override;

    void cancel();
    bool isCancelled() const { return m_state->cancelled; }
    // Fetches started so far.
    int fetchCount() const { return m_state->fetches; }

signals:
    void published();
    void cancelled();

private:
    std::shared_ptr<LoopState> m_state;
};

// Turns an asynchronous fetch into an endless stream: fetch, publish the value or the
// error, wait the interval (on the timer factory), fetch again, until the listener
// cancels. The first fetch starts at the listen; each later one an interval after the
// previous one finished. Errors never end the stream. Each listen runs its own loop.
template <typename T>
class PollingService {
public:
    using Fetch = std::function<QCoro::Task<T>()>;
    using Listener = std::function<void(const PollingResult<T>&)>;

    PollingService(Fetch fetch, qint64 intervalMs)
        : m_fetch(std::move(fetch))
        , m_intervalMs(intervalMs)
    {
    }

    std::shared_ptr<PollingSubscription> stream(Listener listener) const
    {
        auto state = std::make_shared<PollingSubscription::LoopState>();
        auto subscription = std::make_shared<PollingSubscription>(state);
        QPointer<PollingSubscription> subscriber(subscription.get());
        loop(m_fetch, m_intervalMs, std::move(listener), state, subscriber);
        return subscription;
    }

private:
    static QCoro::Task<> loop(Fetch fetch, qint64 intervalMs, Listener listener,
                              std::shared_ptr<PollingSubscription::LoopState> state,
                              QPointer<PollingSubscription> subscriber)
    {
        while (!state->cancelled) {
            ++state->fetches;
            PollingResult<T> result;
            try {
                result.data = co_await fetch();
            } catch (const std::exception& e) {
                result.error = std::current_exception();
                result.errorText = QString::fromUtf8(e.what());
            } catch (...) {
                result.error = std::current_exception();
                result.errorText = QStringLiteral("unknown error");
            }
            if (state->cancelled) {
                co_return;
            }
            listener(result);
            if (subscriber) {
                emit subscriber->published();
            }
            if (state->cancelled) {
                co_return;
            }
            auto wake = std::make_shared<Completer<bool>>();
            state->wake = wake;
            state->timer = TimerFactory::instance().start(intervalMs, [wake] { wake->complete(true); });
            const bool elapsed = co_await wake->future();
            state->timer.reset();
            state->wake.reset();
            if (!elapsed) {
                co_return;
            }
        }
    }

    Fetch m_fetch;
    qint64 m_intervalMs;
};
