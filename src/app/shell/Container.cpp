#include "shell/Container.h"

#include <QCoreApplication>

#include <algorithm>
#include <QSet>
#include <QTimer>

struct ProviderContainer::Element {
    QString key;
    bool autoDispose = false;
    Creator create;
    std::shared_ptr<void> value;
    NotifierBase* notifier = nullptr;
    QMetaObject::Connection notifierConnection;
    int listeners = 0;   // subscriptions and dependent holders
    int links = 0;       // keep-alive links
    int nextCallbackId = 0;
    QHash<int, std::function<void()>> callbacks;    // subscriptions
    QHash<QString, bool> dependents;                // dependent key -> rebuild on state change
    QSet<QString> dependencies;                     // keys this element holds
    QList<std::function<void()>> disposers;
    bool building = false;
    bool disposeCheckPending = false;
    // When the value was made, counted per container: a holder is made after every
    // holder it read while it was being made.
    quint64 madeAt = 0;
};

// ---- links and subscriptions ------------------------------------------------

KeepAliveLink::KeepAliveLink(ProviderContainer* container, QString key) : m_container(container), m_key(std::move(key))
{
    if (m_container) {
        auto it = m_container->m_elements.find(m_key);
        if (it == m_container->m_elements.end()) {
            m_container.clear();
            return;
        }
        ++(*it)->links;
    }
}

KeepAliveLink& KeepAliveLink::operator=(KeepAliveLink&& o) noexcept
{
    if (this != &o) {
        close();
        m_container = o.m_container;
        m_key = std::move(o.m_key);
        o.m_container.clear();
    }
    return *this;
}

void KeepAliveLink::close()
{
    if (!m_container) {
        return;
    }
    auto* c = m_container.data();
    m_container.clear();
    auto it = c->m_elements.find(m_key);
    if (it != c->m_elements.end() && (*it)->links > 0) {
        --(*it)->links;
        c->maybeDispose(m_key);
    }
}

Subscription::Subscription(ProviderContainer* container, QString key, int id)
    : m_container(container), m_key(std::move(key)), m_id(id), m_open(true)
{
}

Subscription& Subscription::operator=(Subscription&& o) noexcept
{
    if (this != &o) {
        close();
        m_container = o.m_container;
        m_key = std::move(o.m_key);
        m_id = o.m_id;
        m_open = o.m_open;
        o.m_open = false;
        o.m_container.clear();
    }
    return *this;
}

void Subscription::close()
{
    if (!m_open) {
        return;
    }
    m_open = false;
    if (auto* c = m_container.data()) {
        m_container.clear();
        c->unsubscribe(m_key, m_id);
    }
}

// ---- container ----------------------------------------------------------------

ProviderContainer::ProviderContainer(QObject* parent) : QObject(parent) {}

ProviderContainer::~ProviderContainer()
{
    m_destroying = true;
    // Dispose dependents before what they depend on: each round takes the holders
    // that nothing left depends on, newest made first (a rebuilt holder is newer than
    // those watching it, so the age alone is not enough).
    while (!m_elements.isEmpty()) {
        QList<std::pair<quint64, QString>> round;
        for (auto it = m_elements.cbegin(); it != m_elements.cend(); ++it) {
            if (it.value()->dependents.isEmpty()) {
                round.append({it.value()->madeAt, it.key()});
            }
        }
        if (round.isEmpty()) { // only a dependency cycle is left: newest first
            for (auto it = m_elements.cbegin(); it != m_elements.cend(); ++it) {
                round.append({it.value()->madeAt, it.key()});
            }
        }
        std::sort(round.begin(), round.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& entry : std::as_const(round)) {
            dispose(entry.second);
        }
    }
}

void ProviderContainer::attach(Ref& ref, NotifierBase* notifier)
{
    notifier->m_container = &ref.m_container;
    notifier->m_key = ref.m_key;
    auto it = ref.m_container.m_elements.find(ref.m_key);
    if (it != ref.m_container.m_elements.end()) {
        (*it)->notifier = notifier;
    }
}

std::shared_ptr<void> ProviderContainer::ensure(const QString& key, bool autoDispose, const Creator& create)
{
    auto it = m_elements.find(key);
    if (it != m_elements.end() && (*it)->value) {
        if ((*it)->autoDispose && (*it)->listeners == 0 && (*it)->links == 0) {
            scheduleDisposeCheck(key);
        }
        return (*it)->value;
    }
    if (it != m_elements.end() && (*it)->building) {
        throw std::logic_error(("provider depends on itself: " + key).toStdString());
    }
    auto element = std::make_shared<Element>();
    element->key = key;
    element->autoDispose = autoDispose;
    element->create = create;
    m_elements.insert(key, element);
    element->building = true;
    try {
        Ref ref(*this, key);
        element->value = create(ref);
    } catch (...) {
        element->building = false;
        dispose(key);
        throw;
    }
    element->building = false;
    element->madeAt = ++m_madeCount;
    if (element->notifier) {
        element->notifierConnection = connect(element->notifier, &NotifierBase::changed, this, [this, key] {
            auto e = m_elements.value(key);
            if (!e) {
                return;
            }
            const auto callbacks = e->callbacks;
            for (const auto& cb : callbacks) {
                cb();
            }
            const auto dependents = e->dependents;
            for (auto d = dependents.begin(); d != dependents.end(); ++d) {
                if (d.value()) {
                    rebuild(d.key());
                }
            }
        });
        element->notifier->onCreated();
    }
    if (autoDispose && element->listeners == 0 && element->links == 0) {
        scheduleDisposeCheck(key);
    }
    return element->value;
}

void* ProviderContainer::peekRaw(const QString& key) const
{
    auto e = m_elements.value(key);
    return e ? e->value.get() : nullptr;
}

NotifierBase* ProviderContainer::notifierOf(const QString& key) const
{
    auto e = m_elements.value(key);
    return e ? e->notifier : nullptr;
}

int ProviderContainer::listenerCount(const QString& key) const
{
    auto e = m_elements.value(key);
    return e ? e->listeners : 0;
}

Subscription ProviderContainer::subscribe(const QString& key, std::function<void()> callback)
{
    auto e = m_elements.value(key);
    if (!e) {
        return {};
    }
    const int id = ++e->nextCallbackId;
    e->callbacks.insert(id, std::move(callback));
    ++e->listeners;
    return Subscription(this, key, id);
}

void ProviderContainer::unsubscribe(const QString& key, int id)
{
    auto e = m_elements.value(key);
    if (!e || !e->callbacks.remove(id)) {
        return;
    }
    release(key);
}

void ProviderContainer::addDependency(const QString& from, const QString& to, bool onStateChange)
{
    auto source = m_elements.value(to);
    auto dependent = m_elements.value(from);
    if (!source || !dependent || from == to) {
        return;
    }
    if (dependent->dependencies.contains(to)) {
        if (onStateChange) {
            source->dependents[from] = true;
        }
        return;
    }
    dependent->dependencies.insert(to);
    source->dependents.insert(from, onStateChange);
    ++source->listeners;
}

void ProviderContainer::addDisposer(const QString& key, std::function<void()> fn)
{
    if (auto e = m_elements.value(key)) {
        e->disposers.append(std::move(fn));
    }
}

void ProviderContainer::retain(const QString& key)
{
    if (auto e = m_elements.value(key)) {
        ++e->listeners;
    }
}

void ProviderContainer::release(const QString& key)
{
    auto e = m_elements.value(key);
    if (!e || e->listeners == 0) {
        return;
    }
    --e->listeners;
    maybeDispose(key);
}

void ProviderContainer::maybeDispose(const QString& key)
{
    auto e = m_elements.value(key);
    if (e && e->autoDispose && e->listeners == 0 && e->links == 0 && !e->building) {
        dispose(key);
    }
}

void ProviderContainer::scheduleDisposeCheck(const QString& key)
{
    auto e = m_elements.value(key);
    if (!e || e->disposeCheckPending) {
        return;
    }
    e->disposeCheckPending = true;
    // A holder read without a watcher lives until the current event has been handled.
    QMetaObject::invokeMethod(
        this,
        [this, key, weak = std::weak_ptr<Element>(e)] {
            auto el = weak.lock();
            if (!el || m_elements.value(key) != el) {
                return;
            }
            el->disposeCheckPending = false;
            maybeDispose(key);
        },
        Qt::QueuedConnection);
}

void ProviderContainer::dispose(const QString& key)
{
    auto e = m_elements.take(key);
    if (!e) {
        return;
    }
    if (e->notifierConnection) {
        disconnect(e->notifierConnection);
    }
    const auto disposers = e->disposers;
    for (const auto& fn : disposers) {
        fn();
    }
    // Drop what it depended on.
    for (const auto& dep : std::as_const(e->dependencies)) {
        if (auto source = m_elements.value(dep)) {
            source->dependents.remove(key);
            if (source->listeners > 0) {
                --source->listeners;
            }
            if (!m_destroying) {
                maybeDispose(dep);
            }
        }
    }
    // A holder that is still running a step keeps its object until the event loop
    // gets back here, so a coroutine of it never loses its object mid-step.
    if (e->notifier && !m_destroying && QCoreApplication::instance() != nullptr) {
        auto value = std::move(e->value);
        QTimer::singleShot(0, QCoreApplication::instance(), [value] {});
    }
    // Dependents of a disposed holder are rebuilt on their next read.
    const auto dependents = e->dependents;
    for (auto d = dependents.begin(); d != dependents.end(); ++d) {
        if (!m_destroying) {
            rebuild(d.key());
        }
    }
}

void ProviderContainer::invalidate(const QString& key)
{
    auto e = m_elements.value(key);
    if (!e) {
        return;
    }
    rebuild(key);
}

void ProviderContainer::rebuild(const QString& key)
{
    auto e = m_elements.value(key);
    if (!e || e->building) {
        return;
    }
    // A computed value keeps its object and only takes the new value.
    if (e->notifier != nullptr) {
        Ref ref(*this, key);
        if (e->notifier->recomputeInPlace(ref)) {
            return;
        }
    }
    const auto create = e->create;
    const bool autoDispose = e->autoDispose;
    const auto callbacks = e->callbacks;
    const int listeners = e->listeners - static_cast<int>(e->dependents.size());
    const auto dependents = e->dependents;
    const int links = e->links;
    const int nextId = e->nextCallbackId;

    // Tear down the old holder but keep who listens to it.
    e->dependents.clear();
    e->callbacks.clear();
    e->listeners = 0;
    e->links = 0;
    dispose(key);

    ensure(key, autoDispose, create);
    auto fresh = m_elements.value(key);
    if (!fresh) {
        return;
    }
    fresh->callbacks = callbacks;
    fresh->nextCallbackId = nextId;
    fresh->listeners += std::max(0, listeners) + static_cast<int>(dependents.size());
    fresh->links += links;
    for (auto d = dependents.begin(); d != dependents.end(); ++d) {
        fresh->dependents.insert(d.key(), d.value());
    }
    for (const auto& cb : callbacks) {
        cb();
    }
    for (auto d = dependents.begin(); d != dependents.end(); ++d) {
        rebuild(d.key());
    }
}
