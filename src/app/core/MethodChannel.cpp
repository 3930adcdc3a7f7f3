#include "core/MethodChannel.h"

QCoro::Task<Json> MethodChannel::invoke(Handler handler, QString method, Json arguments)
{
    // The handler is a copy, so a handler that replaces itself stays alive while it runs.
    if (!handler) {
        throw MethodChannelError(QStringLiteral("notImplemented"),
                                 QStringLiteral("No handler on channel ") + m_name + QStringLiteral(" for ") + method);
    }
    co_return co_await handler(method, arguments);
}

QCoro::Task<Json> MethodChannel::invokeOnHost(QString method, Json arguments)
{
    return invoke(m_hostHandler, std::move(method), std::move(arguments));
}

QCoro::Task<Json> MethodChannel::invokeOnModule(QString method, Json arguments)
{
    return invoke(m_moduleHandler, std::move(method), std::move(arguments));
}

void MethodChannel::notifyModule(QString method, Json arguments)
{
    if (!m_moduleHandler) {
        return;
    }
    // Started here and left to run; the handler is a copy so that it outlives a
    // channel dropped while the notice is still being handled.
    [](Handler handler, QString name, Json args) -> QCoro::Task<> {
        try {
            co_await handler(name, args);
        } catch (...) {
        }
    }(m_moduleHandler, std::move(method), std::move(arguments));
}

MethodChannel& MethodChannelHub::channel(const QString& name)
{
    auto it = m_channels.find(name);
    if (it == m_channels.end()) {
        it = m_channels.insert(name, std::make_shared<MethodChannel>(name));
    }
    return *it.value();
}

MethodChannel& MethodChannelHub::create(const QString& name)
{
    auto channel = std::make_shared<MethodChannel>(name);
    m_channels.insert(name, channel);
    return *channel;
}

MethodChannel* MethodChannelHub::find(const QString& name) const
{
    const auto it = m_channels.constFind(name);
    return it == m_channels.constEnd() ? nullptr : it.value().get();
}

void MethodChannelHub::remove(const QString& name)
{
    m_channels.remove(name);
}
