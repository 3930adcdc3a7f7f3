#pragma once

#include "core/Json.h"

#include <QCoroTask>
#include <QHash>
#include <QString>

#include <functional>
#include <map>

// Calls between the top-level windows of the process (main window 0, quick access,
// telemetry monitor), by window id and method name. Each window registers the
// methods it answers; a window that is not (or no longer) registered fails the
// call with MethodChannelError "windowUnavailable", and a method the window does
// not answer gives null.
class WindowMethodChannel {
public:
    static constexpr int kMainWindowId = 0;

    struct Call {
        QString method;
        Json arguments;
        int fromWindowId = kMainWindowId;
    };
    using Handler = std::function<QCoro::Task<Json>(const Call& call)>;

    // The process-wide channel.
    static WindowMethodChannel& instance();

    void setHandler(int windowId, const QString& method, Handler handler);
    void removeHandler(int windowId, const QString& method);
    // The window is gone: later calls to it fail.
    void removeWindow(int windowId);
    bool hasWindow(int windowId) const;

    QCoro::Task<Json> invokeMethod(int targetWindowId, QString method, Json arguments = nullptr,
                                   int fromWindowId = kMainWindowId);

private:
    std::map<int, QHash<QString, Handler>> m_windows;
};
