#include "core/WindowMethodChannel.h"

#include "core/MethodChannel.h"

WindowMethodChannel& WindowMethodChannel::instance()
{
    static WindowMethodChannel channel;
    return channel;
}

void WindowMethodChannel::setHandler(int windowId, const QString& method, Handler handler)
{
    m_windows[windowId].insert(method, std::move(handler));
}

void WindowMethodChannel::removeHandler(int windowId, const QString& method)
{
    const auto it = m_windows.find(windowId);
    if (it != m_windows.end()) {
        it->second.remove(method);
    }
}

void WindowMethodChannel::removeWindow(int windowId)
{
    m_windows.erase(windowId);
}

bool WindowMethodChannel::hasWindow(int windowId) const
{
    return m_windows.count(windowId) != 0;
}

QCoro::Task<Json> WindowMethodChannel::invokeMethod(int targetWindowId, QString method, Json arguments,
                                                    int fromWindowId)
{
    const auto it = m_windows.find(targetWindowId);
    if (it == m_windows.end()) {
        throw MethodChannelError(QStringLiteral("windowUnavailable"),
                                 QStringLiteral("No window %1 for %2").arg(targetWindowId).arg(method));
    }
    // A copy: the handler may remove itself (or its window) while it runs.
    const Handler handler = it->second.value(method);
    if (!handler) {
        co_return Json(nullptr);
    }
    const Call call{std::move(method), std::move(arguments), fromWindowId};
    co_return co_await handler(call);
}
