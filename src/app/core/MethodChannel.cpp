#include "core/MethodChannel.h"

QCoro::Task<Json> MethodChannel::invokeMethod(QString method, Json arguments)
{
    if (!m_handler) {
        throw MethodChannelError(QStringLiteral("notImplemented"),
                                 QStringLiteral("No handler on channel ") + m_name + QStringLiteral(" for ") + method);
    }
    // Copy the handler so a handler that replaces itself stays alive while it runs.
    Handler handler = m_handler;
    co_return co_await handler(method, arguments);
}

MethodChannel& MethodChannelHub::channel(const QString& name)
{
    auto it = m_channels.find(name);
    if (it == m_channels.end()) {
        it = m_channels.insert(name, std::make_shared<MethodChannel>(name));
    }
    return *it.value();
}
