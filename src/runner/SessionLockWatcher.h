#pragma once

#include "SessionEvents.h"

#include <QDBusConnection>
#include <QStringList>
#include <QVariantMap>

#include <optional>

// Session lock and sleep from the desktop's D-Bus services: logind's LockedHint of
// this process's session and its PrepareForSleep (system bus), and the screensaver's
// ActiveChanged (session bus). A lock notice is sent once per change of the state,
// whichever service reported it; a sleep notice once per logind signal.
class SessionLockWatcher final : public SessionEvents {
    Q_OBJECT
public:
    static inline const QString kNoBusMessage =
        QStringLiteral("D-Bus unavailable; screen lock events will not fire");

    // The buses are given so that tests can hand fake services on a private bus.
    SessionLockWatcher(QDBusConnection systemBus, QDBusConnection sessionBus, QObject* parent = nullptr);

    // Subscribes to the services; without any bus it logs kNoBusMessage (once per process).
    void start();

    // The logind session object this process belongs to, once found.
    const QString& sessionPath() const { return m_sessionPath; }

private slots:
    void onPrepareForSleep(bool sleeping);
    void onScreenSaverActiveChanged(bool active);
    void onSessionPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                    const QStringList& invalidated);

private:
    void findSession();
    void watchSession(const QString& path);
    void setLocked(bool locked);

    QDBusConnection m_systemBus;
    QDBusConnection m_sessionBus;
    QString m_sessionPath;
    std::optional<bool> m_locked;
};
