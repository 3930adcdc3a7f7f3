#pragma once

#ifndef Q_MOC_RUN // moc cannot read the C++20 library headers
#include <QCoroTask>
#endif
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

class ProviderContainer;
class Ref;

// Base of every state holder kept by a ProviderContainer: a QObject that says
// "changed" whenever its state changes.
class NotifierBase : public QObject {
    Q_OBJECT
public:
    ~NotifierBase() override = default;

    // The container that created this holder (null for holders made by hand).
    ProviderContainer* container() const { return m_container; }
    // The container key of this holder ("" for holders made by hand).
    const QString& providerKey() const { return m_key; }

signals:
    void changed();

protected:
    // Called once, right after the container has attached the holder.
    virtual void onCreated() {}
    // A holder that can take a new value in place when what it watches changes
    // answers true; the others are made anew.
    virtual bool recomputeInPlace(Ref&) { return false; }

private:
    friend class ProviderContainer;
    QPointer<ProviderContainer> m_container;
    QString m_key;
};

// A holder of one value of type State. States are values with ==; a state equal to
// the current one is not published by setState (publish() always tells).
template <typename State>
class StateNotifier : public NotifierBase {
public:
    explicit StateNotifier(State initial = State{}) : m_state(std::move(initial)) {}

    const State& state() const { return m_state; }

    void setState(State next)
    {
        if (m_state == next) {
            return;
        }
        publish(std::move(next));
    }

    // Makes the value the state and tells every watcher, also when it is equal.
    void publish(State next)
    {
        m_state = std::move(next);
        emit changed();
    }

    template <typename F>
    void update(F&& fn)
    {
        State next = m_state;
        fn(next);
        setState(std::move(next));
    }

private:
    State m_state;
};

// An asynchronous value: loading, data or error. While reloading, the previous
// data stays readable (value()) beside the loading flag.
template <typename T>
struct AsyncValue {
    enum class Kind { Loading, Data, Error };
    Kind kind = Kind::Loading;
    std::optional<T> previous; // the last data, kept while loading or after an error
    std::exception_ptr error;
    QString stackTrace;

    static AsyncValue loading(std::optional<T> keep = std::nullopt)
    {
        AsyncValue v;
        v.kind = Kind::Loading;
        v.previous = std::move(keep);
        return v;
    }
    static AsyncValue data(T value)
    {
        AsyncValue v;
        v.kind = Kind::Data;
        v.previous = std::move(value);
        return v;
    }
    static AsyncValue failure(std::exception_ptr e, QString trace = {}, std::optional<T> keep = std::nullopt)
    {
        AsyncValue v;
        v.kind = Kind::Error;
        v.error = std::move(e);
        v.stackTrace = std::move(trace);
        v.previous = std::move(keep);
        return v;
    }

    bool isLoading() const { return kind == Kind::Loading; }
    bool hasData() const { return kind == Kind::Data; }
    bool hasError() const { return kind == Kind::Error; }
    // The data, or the value kept from before while loading or failed.
    const std::optional<T>& value() const { return previous; }

    bool operator==(const AsyncValue& o) const
    {
        return kind == o.kind && previous == o.previous && error == o.error && stackTrace == o.stackTrace;
    }
};

// How a holder is made and how long it lives. A provider is identified by its key:
// the name, or for a family member the family name with the argument's key.
template <typename T>
struct Provider {
    QString key;
    bool autoDispose = false;
    std::function<std::shared_ptr<T>(Ref&)> create;
};

// A family: one provider per argument, told apart by keyOf(argument).
template <typename T, typename Arg>
struct Family {
    QString name;
    bool autoDispose = true;
    std::function<QString(const Arg&)> keyOf;
    std::function<std::shared_ptr<T>(Ref&, const Arg&)> create;

    Provider<T> operator()(const Arg& arg) const
    {
        auto make = create;
        return Provider<T>{name + QStringLiteral("(") + keyOf(arg) + QStringLiteral(")"), autoDispose,
                           [make, arg](Ref& ref) { return make(ref, arg); }};
    }
};

// Keeps an auto-disposed holder alive while it lives (or until close()).
class KeepAliveLink {
public:
    KeepAliveLink() = default;
    KeepAliveLink(ProviderContainer* container, QString key);
    ~KeepAliveLink() { close(); }
    KeepAliveLink(const KeepAliveLink&) = delete;
    KeepAliveLink& operator=(const KeepAliveLink&) = delete;
    KeepAliveLink(KeepAliveLink&& o) noexcept { *this = std::move(o); }
    KeepAliveLink& operator=(KeepAliveLink&& o) noexcept;
    void close();
    bool isOpen() const { return !m_container.isNull(); }

private:
    QPointer<ProviderContainer> m_container;
    QString m_key;
};

// A listener on a holder; closing it (or destroying it) ends the watch.
class Subscription {
public:
    Subscription() = default;
    Subscription(ProviderContainer* container, QString key, int id);
    ~Subscription() { close(); }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& o) noexcept { *this = std::move(o); }
    Subscription& operator=(Subscription&& o) noexcept;
    void close();
    bool isOpen() const { return m_open; }

private:
    QPointer<ProviderContainer> m_container;
    QString m_key;
    int m_id = 0;
    bool m_open = false;
};

// What a provider's create function gets: reads and watches of other holders,
// and the hooks of its own element.
class Ref {
public:
    Ref(ProviderContainer& container, QString key) : m_container(container), m_key(std::move(key)) {}

    ProviderContainer& container() const { return m_container; }

    // Reads another holder without depending on it.
    template <typename T>
    T& read(const Provider<T>& p);

    // Reads another holder and rebuilds this one whenever that holder changes or is
    // rebuilt. The watched holder stays alive while this one lives.
    template <typename T>
    T& watch(const Provider<T>& p);

    // Like watch, but rebuilds only when the watched holder is made anew, not when
    // its state changes.
    template <typename T>
    T& watchHolder(const Provider<T>& p);

    void onDispose(std::function<void()> fn);

private:
    friend class ProviderContainer;
    ProviderContainer& m_container;
    QString m_key;
};

// The state container of one window: it owns every holder, creates them on first
// read, rebuilds those that depend on a changed holder, and releases auto-disposed
// holders as soon as nothing watches or keeps them.
class ProviderContainer : public QObject {
    Q_OBJECT
public:
    explicit ProviderContainer(QObject* parent = nullptr);
    ~ProviderContainer() override;

    template <typename T>
    T& read(const Provider<T>& p)
    {
        return *static_cast<T*>(ensure(p.key, p.autoDispose, erase(p.create)).get());
    }

    // Listens to a holder: the callback runs on every change and rebuild (and at
    // once when fireImmediately). The holder lives at least as long as the
    // subscription.
    template <typename T>
    Subscription listen(const Provider<T>& p, std::function<void(T&)> callback, bool fireImmediately = false)
    {
        read(p);
        auto key = p.key;
        auto cb = [this, key, callback] {
            if (auto* v = static_cast<T*>(peekRaw(key))) {
                callback(*v);
            }
        };
        auto sub = subscribe(key, cb);
        if (fireImmediately) {
            cb();
        }
        return sub;
    }

    // Whether a holder is alive right now (without creating it).
    bool exists(const QString& key) const { return m_elements.contains(key); }
    template <typename T>
    bool exists(const Provider<T>& p) const
    {
        return exists(p.key);
    }

    // Drops the holder; the next read (or a watcher's rebuild) makes it anew.
    void invalidate(const QString& key);
    template <typename T>
    void invalidate(const Provider<T>& p)
    {
        invalidate(p.key);
    }

    // A link that keeps the holder alive although nothing watches it.
    KeepAliveLink keepAlive(const QString& key) { return KeepAliveLink(this, key); }

    int listenerCount(const QString& key) const;

private:
    friend class Ref;
    friend class KeepAliveLink;
    friend class Subscription;

    using Creator = std::function<std::shared_ptr<void>(Ref&)>;
    struct Element;

    template <typename T>
    static Creator erase(const std::function<std::shared_ptr<T>(Ref&)>& create)
    {
        return [create](Ref& ref) -> std::shared_ptr<void> {
            std::shared_ptr<T> v = create(ref);
            if constexpr (std::is_base_of_v<NotifierBase, T>) {
                attach(ref, v.get());
            }
            return v;
        };
    }

    static void attach(Ref& ref, NotifierBase* notifier);

    std::shared_ptr<void> ensure(const QString& key, bool autoDispose, const Creator& create);
    void* peekRaw(const QString& key) const;
    NotifierBase* notifierOf(const QString& key) const;
    Subscription subscribe(const QString& key, std::function<void()> callback);
    void unsubscribe(const QString& key, int id);
    void addDependency(const QString& from, const QString& to, bool onStateChange);
    void addDisposer(const QString& key, std::function<void()> fn);
    void retain(const QString& key);
    void release(const QString& key);
    void maybeDispose(const QString& key);
    void scheduleDisposeCheck(const QString& key);
    void dispose(const QString& key);
    void rebuild(const QString& key);

    QHash<QString, std::shared_ptr<Element>> m_elements;
    quint64 m_madeCount = 0;
    bool m_destroying = false;
};

template <typename T>
T& Ref::read(const Provider<T>& p)
{
    return m_container.read(p);
}

template <typename T>
T& Ref::watch(const Provider<T>& p)
{
    T& v = m_container.read(p);
    m_container.addDependency(m_key, p.key, true);
    return v;
}

template <typename T>
T& Ref::watchHolder(const Provider<T>& p)
{
    T& v = m_container.read(p);
    m_container.addDependency(m_key, p.key, false);
    return v;
}

inline void Ref::onDispose(std::function<void()> fn)
{
    m_container.addDisposer(m_key, std::move(fn));
}

// A computed value: a holder whose state is recomputed whenever a holder it
// watches changes; watchers are told only when the computed value differs.
template <typename V>
class ComputedValue : public StateNotifier<V> {
public:
    ComputedValue(std::function<V(Ref&)> compute, V first) : StateNotifier<V>(std::move(first)), m_compute(std::move(compute)) {}

protected:
    bool recomputeInPlace(Ref& ref) override
    {
        this->setState(m_compute(ref));
        return true;
    }

private:
    std::function<V(Ref&)> m_compute;
};

template <typename V>
Provider<ComputedValue<V>> computed(QString key, std::function<V(Ref&)> compute, bool autoDispose = true)
{
    return Provider<ComputedValue<V>>{std::move(key), autoDispose, [compute](Ref& ref) {
                                          return std::make_shared<ComputedValue<V>>(compute, compute(ref));
                                      }};
}

// An asynchronous holder: its state is an AsyncValue<T> filled by build().
// reload() keeps the previous value while loading; a stale build is dropped.
template <typename T>
class AsyncNotifier : public StateNotifier<AsyncValue<T>> {
public:
    AsyncNotifier() : StateNotifier<AsyncValue<T>>(AsyncValue<T>::loading()) {}

    // Runs build() again, keeping the current value while it loads.
    void reload() { run(); }

    // Completes with the first result of build() (or its error).
    QCoro::Task<T> future()
    {
        QPointer<NotifierBase> self(this);
        while (true) {
            const auto& s = this->state();
            if (s.hasData()) {
                co_return *s.value();
            }
            if (s.hasError()) {
                std::rethrow_exception(s.error);
            }
            co_await waitForChange();
            if (!self) {
                throw std::runtime_error("holder disposed while awaited");
            }
        }
    }

protected:
    virtual QCoro::Task<T> build() = 0;

    void onCreated() override { run(); }

private:
    struct ChangeAwaiter {
        AsyncNotifier* self;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> h)
        {
            auto conn = std::make_shared<QMetaObject::Connection>();
            *conn = QObject::connect(self, &NotifierBase::changed, self, [h, conn] {
                QObject::disconnect(*conn);
                h.resume();
            });
        }
        void await_resume() const noexcept {}
    };
    ChangeAwaiter waitForChange() { return ChangeAwaiter{this}; }

    QCoro::Task<> runTask(int generation)
    {
        QPointer<NotifierBase> self(this);
        try {
            T value = co_await build();
            if (!self || generation != m_generation) {
                co_return;
            }
            this->publish(AsyncValue<T>::data(std::move(value)));
        } catch (...) {
            if (!self || generation != m_generation) {
                co_return;
            }
            this->publish(AsyncValue<T>::failure(std::current_exception(), {}, this->state().value()));
        }
    }

    void run()
    {
        const int generation = ++m_generation;
        if (!this->state().isLoading() || this->state().value().has_value()) {
            this->publish(AsyncValue<T>::loading(this->state().value()));
        }
        runTask(generation);
    }

    int m_generation = 0;
};

// An asynchronous value computed by a function (for values that need no methods).
template <typename T>
class FutureValue : public AsyncNotifier<T> {
public:
    explicit FutureValue(std::function<QCoro::Task<T>()> body) : m_body(std::move(body)) {}

protected:
    QCoro::Task<T> build() override { return m_body(); }

private:
    std::function<QCoro::Task<T>()> m_body;
};
