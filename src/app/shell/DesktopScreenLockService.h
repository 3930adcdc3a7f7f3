#pragma once

#include "core/Json.h"

#include <QCoroTask>
#include <QObject>

class MethodChannelHub;

// Turns the program's session-lock and sleep notices into one flag: the pollers
// pause while the session is locked or the machine sleeps. The first notice always
// emits; later notices emit only when the flag changes.
class DesktopScreenLockService : public QObject {
    Q_OBJECT
public:
    // The service of the process, over the channels start-up handed it.
    static DesktopScreenLockService& instance();
    static void setChannels(MethodChannelHub* channels);

    // A service over those channels (tests); the process uses instance().
    explicit DesktopScreenLockService(MethodChannelHub* channels = nullptr, QObject* parent = nullptr);

    // Answers the program's notices on "net.quenduvar.sorvane/screen_lock"; once,
    // later calls do nothing. Without channels there is nothing to listen to.
    void initialize();
    bool isInitialized() const { return m_registered; }

    bool lockState() const { return m_locked; }
    bool sleepState() const { return m_sleeping; }
    bool isPaused() const { return m_locked || m_sleeping; }

    // The program's notice: "onLockStateChanged" {"locked": bool} or
    // "onSleepStateChanged" {"sleeping": bool}; other methods are ignored.
    void handleNative(const QString& method, const Json& arguments);
    // The boolean under the key of a map; false for anything else, so a malformed
    // lock notice reads as unlocked.
    static bool readBool(const Json& arguments, const char* key);

signals:
    // The paused flag, each time it is emitted.
    void stream(bool paused);

private:
    MethodChannelHub* m_channels;
    bool m_useProcessChannels;
    bool m_locked = false;
    bool m_sleeping = false;
    bool m_emitted = false;
    bool m_lastEmitted = false;
    bool m_registered = false;
};
