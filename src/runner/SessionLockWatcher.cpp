#include "SessionLockWatcher.h"

#include "core/LogHelper.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

#include <unistd.h>

namespace {
const QString kLogin = QStringLiteral("org.freedesktop.login1");
const QString kLoginPath = QStringLiteral("/org/freedesktop/login1");
const QString kLoginManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kLoginSession = QStringLiteral("org.freedesktop.login1.Session");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kLockedHint = QStringLiteral("LockedHint");

struct ScreenSaver {
    const char* service;
    const char* path;
};
// The freedesktop name (KDE, Xfce and others, under either path) and GNOME's own.
constexpr ScreenSaver kScreenSavers[] = {
    {"org.freedesktop.ScreenSaver", "/org/freedesktop/ScreenSaver"},
    {"org.freedesktop.ScreenSaver", "/ScreenSaver"},
    {"org.gnome.ScreenSaver", "/org/gnome/ScreenSaver"},
};
} // namespace

SessionLockWatcher::SessionLockWatcher(QDBusConnection systemBus, QDBusConnection sessionBus, QObject* parent)
    : SessionEvents(parent), m_systemBus(std::move(systemBus)), m_sessionBus(std::move(sessionBus))
{
}

void SessionLockWatcher::start()
{
    if (!m_systemBus.isConnected() && !m_sessionBus.isConnected()) {
        static bool logged = false;
        if (!logged) {
            logged = true;
            LogHelper::writeInLog(kNoBusMessage, LogLevel::warning);
        }
        return;
    }
    if (m_sessionBus.isConnected()) {
        for (const ScreenSaver& saver : kScreenSavers) {
            const QString service = QString::fromLatin1(saver.service);
            m_sessionBus.connect(service, QString::fromLatin1(saver.path), service, QStringLiteral("ActiveChanged"),
                                 this, SLOT(onScreenSaverActiveChanged(bool)));
        }
    }
    if (m_systemBus.isConnected()) {
        m_systemBus.connect(kLogin, kLoginPath, kLoginManager, QStringLiteral("PrepareForSleep"), this,
                            SLOT(onPrepareForSleep(bool)));
        findSession();
    }
}

void SessionLockWatcher::findSession()
{
    QDBusMessage call = QDBusMessage::createMethodCall(kLogin, kLoginPath, kLoginManager,
                                                       QStringLiteral("GetSessionByPID"));
    call << static_cast<uint>(::getpid());
    auto* watcher = new QDBusPendingCallWatcher(m_systemBus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *w;
        // A process outside any login session has no lock hint; the screensaver still tells.
        if (reply.isValid()) {
            watchSession(reply.value().path());
        }
    });
}

void SessionLockWatcher::watchSession(const QString& path)
{
    m_sessionPath = path;
    m_systemBus.connect(kLogin, path, kProperties, QStringLiteral("PropertiesChanged"), this,
                        SLOT(onSessionPropertiesChanged(QString, QVariantMap, QStringList)));
    // The state at start is the base line: only changes from it are notices.
    QDBusMessage get = QDBusMessage::createMethodCall(kLogin, path, kProperties, QStringLiteral("Get"));
    get << kLoginSession << kLockedHint;
    auto* watcher = new QDBusPendingCallWatcher(m_systemBus.asyncCall(get), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *w;
        if (reply.isValid() && !m_locked && reply.value().variant().typeId() == QMetaType::Bool) {
            m_locked = reply.value().variant().toBool();
        }
    });
}

void SessionLockWatcher::onPrepareForSleep(bool sleeping)
{
    emit sleepStateChanged(sleeping);
}

void SessionLockWatcher::onScreenSaverActiveChanged(bool active)
{
    setLocked(active);
}

void SessionLockWatcher::onSessionPropertiesChanged(const QString& interface, const QVariantMap& changed,
                                                    const QStringList&)
{
    if (interface != kLoginSession) {
        return;
    }
    const auto it = changed.constFind(kLockedHint);
    if (it != changed.constEnd() && it->typeId() == QMetaType::Bool) {
        setLocked(it->toBool());
    }
}

void SessionLockWatcher::setLocked(bool locked)
{
    if (m_locked == locked) {
        return;
    }
    m_locked = locked;
    emit lockStateChanged(locked);
}
