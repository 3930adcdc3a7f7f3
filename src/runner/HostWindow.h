#pragma once

#include "core/MethodChannel.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class SessionEvents;

// The program's main window. The module draws into it; the user's close request
// only hides it (the module decides when the program ends) and tells the module
// through the application channel.
//
// Opening it creates the four channels in a fixed order and installs the program's
// handlers on them; destroying it drops the screen-lock channel, so later lock and
// sleep notices send nothing.
class HostWindow : public QWidget {
    Q_OBJECT
public:
    static inline const QString kTitle = QStringLiteral("Quenduvar Password Manager");

    // What opening installs, each at its step. A missing handler leaves its channel
    // answering "notImplemented".
    struct Setup {
        MethodChannel::Handler windowsAuthHandler;
        MethodChannel::Handler splashHandler;
        MethodChannel::Handler applicationHandler;
        // Lock and sleep notices (not owned; may be missing).
        SessionEvents* sessionEvents = nullptr;
        // Makes the platform services, after the channels and the splash handler and
        // before the application handler.
        std::function<void()> registerServices;
    };

    explicit HostWindow(MethodChannelHub* channels, QWidget* parent = nullptr);
    ~HostWindow() override;

    // Creates the native window, then the channels and handlers; false when the
    // native window could not be created.
    bool open(Setup setup);
    // Drops the screen-lock channel and the native window. The destructor calls it.
    void destroyWindow();

    // The open main window of the process, if any.
    static HostWindow* mainWindow();

public slots:
    // Shows the window (also when hidden or minimised) above the others and gives it focus.
    void bringToFront();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void notifyScreenLock(const QString& method, const Json& arguments);

    MethodChannelHub* m_channels;
    QPointer<SessionEvents> m_sessionEvents;
    bool m_open = false;
};
