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

MethodChannel& MethodChannelHub::channel(const QString& name)
{
    auto it = m_channels.find(name);
    if (it == m_channels.end()) {
        it = m_channels.insert(name, std::make_shared<MethodChannel>(name));
    }
    return *it.value();
}
