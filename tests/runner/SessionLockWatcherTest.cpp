#include "HostWindow.h"
#include "SessionLockWatcher.h"

#include "core/MethodChannel.h"

#include "support/Async.h"
#include "support/LogFile.h"
#include "support/TempHome.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QDBusVirtualObject>
#include <QLocalSocket>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "SingleInstance.h"

namespace {

const QString kSessionPath = QStringLiteral("/org/freedesktop/login1/session/c7");

// A bus of the test's own: a session dbus-daemon that ends with the test.
class PrivateBus {
public:
    PrivateBus()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty()) {
            m_skipReason = "dbus-daemon is not installed (package dbus-daemon)";
            return;
        }
        m_daemon.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                                QStringLiteral("--print-address=1")});
        if (!m_daemon.waitForReadyRead(10000)) {
            m_skipReason = "dbus-daemon did not start";
            return;
        }
        m_address = QString::fromUtf8(m_daemon.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        for (const QString& name : m_connections) {
            QDBusConnection::disconnectFromBus(name);
        }
        m_daemon.kill();
        m_daemon.waitForFinished(3000);
    }
    const std::string& skipReason() const { return m_skipReason; }
    // A connection of its own to the bus: a separate client, as another process would be.
    QDBusConnection connect(const QString& name)
    {
        m_connections << name;
        return QDBusConnection::connectToBus(m_address, name);
    }

private:
    QProcess m_daemon;
    QString m_address;
    QStringList m_connections;
    std::string m_skipReason;
};

// logind as far as the watcher uses it: the session of a process, its LockedHint and
// the manager's PrepareForSleep.
class FakeLogin final : public QDBusVirtualObject {
public:
    explicit FakeLogin(QDBusConnection bus) : m_bus(std::move(bus))
    {
        m_bus.registerService(QStringLiteral("org.freedesktop.login1"));
        m_bus.registerVirtualObject(QStringLiteral("/org/freedesktop/login1"), this,
                                    QDBusConnection::SubPath);
    }
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.member() == QLatin1String("GetSessionByPID")) {
            askedPid = message.arguments().value(0).toUInt();
            connection.send(message.createReply(QVariant::fromValue(QDBusObjectPath(kSessionPath))));
            return true;
        }
        if (message.member() == QLatin1String("Get") && message.path() == kSessionPath) {
            connection.send(message.createReply(QVariant::fromValue(QDBusVariant(lockedHint))));
            return true;
        }
        return false;
    }
    void setLockedHint(bool locked)
    {
        lockedHint = locked;
        QDBusMessage signal = QDBusMessage::createSignal(kSessionPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                         QStringLiteral("PropertiesChanged"));
        signal << QStringLiteral("org.freedesktop.login1.Session")
               << QVariantMap{{QStringLiteral("LockedHint"), locked}} << QStringList();
        m_bus.send(signal);
    }
    void prepareForSleep(bool sleeping)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                         QStringLiteral("org.freedesktop.login1.Manager"),
                                                         QStringLiteral("PrepareForSleep"));
        signal << sleeping;
        m_bus.send(signal);
    }
    uint askedPid = 0;
    bool lockedHint = false;

private:
    QDBusConnection m_bus;
};

// A screensaver under one of its names.
struct FakeScreenSaver {
    QDBusConnection bus;
    QString service;
    QString path;
    FakeScreenSaver(QDBusConnection connection, QString name, QString objectPath)
        : bus(std::move(connection)), service(std::move(name)), path(std::move(objectPath))
    {
        bus.registerService(service);
    }
    void setActive(bool active)
    {
        QDBusMessage signal = QDBusMessage::createSignal(path, service, QStringLiteral("ActiveChanged"));
        signal << active;
        bus.send(signal);
    }
};

// The watcher wired into a main window, with the module's end of screen_lock recorded.
struct Wiring {
    MethodChannelHub channels;
    std::unique_ptr<HostWindow> window = std::make_unique<HostWindow>(&channels);
    QList<Json> notices;
    explicit Wiring(SessionEvents* events)
    {
        HostWindow::Setup setup;
        setup.sessionEvents = events;
        window->open(std::move(setup));
        channels.channel(MethodChannelHub::kScreenLock)
            .setModuleHandler([this](const QString& method, const Json& args) -> QCoro::Task<Json> {
                notices.append(Json{{method.toStdString(), args}});
                co_return Json();
            });
    }
    // Waits for the bus to deliver, then gives what arrived since the last look.
    QList<Json> take(int expected)
    {
        waitUntil([&] { return notices.size() >= expected; }, 3000);
        waitUntil([] { return false; }, 100); // nothing more may follow
        return std::exchange(notices, {});
    }
};

Json lockNotice(bool locked)
{
    return Json{{"onLockStateChanged", {{"locked", locked}}}};
}

Json sleepNotice(bool sleeping)
{
    return Json{{"onSleepStateChanged", {{"sleeping", sleeping}}}};
}

} // namespace

TEST(SessionLockWatcher, ScreenSaverChangesBecomeOneLockNoticePerChange)
{
    PrivateBus bus;
    if (!bus.skipReason().empty()) {
        GTEST_SKIP() << bus.skipReason();
    }
    FakeScreenSaver freedesktop(bus.connect(QStringLiteral("fd-saver")), QStringLiteral("org.freedesktop.ScreenSaver"),
                                QStringLiteral("/org/freedesktop/ScreenSaver"));
    FakeScreenSaver gnome(bus.connect(QStringLiteral("gnome-saver")), QStringLiteral("org.gnome.ScreenSaver"),
                          QStringLiteral("/org/gnome/ScreenSaver"));
    // No login1 on this bus: only the screensavers tell.
    SessionLockWatcher watcher(bus.connect(QStringLiteral("system")), bus.connect(QStringLiteral("session")));
    Wiring wiring(&watcher);
    watcher.start();
    waitUntil([] { return false; }, 200);

    freedesktop.setActive(true);
    EXPECT_EQ(wiring.take(1), QList<Json>{lockNotice(true)});
    freedesktop.setActive(true);
    gnome.setActive(true);
    EXPECT_EQ(wiring.take(0), QList<Json>{}) << "the same state again is no notice";
    gnome.setActive(false);
    EXPECT_EQ(wiring.take(1), QList<Json>{lockNotice(false)});

    // A sender that does not own the name is not listened to.
    FakeScreenSaver impostor(bus.connect(QStringLiteral("impostor")), QStringLiteral("org.example.Other"),
                             QStringLiteral("/org/freedesktop/ScreenSaver"));
    QDBusMessage forged = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/ScreenSaver"),
                                                     QStringLiteral("org.freedesktop.ScreenSaver"),
                                                     QStringLiteral("ActiveChanged"));
    forged << true;
    impostor.bus.send(forged);
    EXPECT_EQ(wiring.take(0), QList<Json>{});

    // Once the window is destroyed nothing is sent.
    wiring.window->destroyWindow();
    freedesktop.setActive(true);
    EXPECT_EQ(wiring.take(0), QList<Json>{});
}

TEST(SessionLockWatcher, LogindLockedHintAndSleepOfThisProcessesSession)
{
    PrivateBus bus;
    if (!bus.skipReason().empty()) {
        GTEST_SKIP() << bus.skipReason();
    }
    FakeLogin login(bus.connect(QStringLiteral("login1")));
    SessionLockWatcher watcher(bus.connect(QStringLiteral("system")), bus.connect(QStringLiteral("session")));
    Wiring wiring(&watcher);
    watcher.start();
    ASSERT_TRUE(waitUntil([&] { return watcher.sessionPath() == kSessionPath; }));
    EXPECT_EQ(login.askedPid, static_cast<uint>(QCoreApplication::applicationPid()));
    waitUntil([] { return false; }, 200);

    login.setLockedHint(true);
    EXPECT_EQ(wiring.take(1), QList<Json>{lockNotice(true)});
    login.setLockedHint(true);
    EXPECT_EQ(wiring.take(0), QList<Json>{});
    login.setLockedHint(false);
    EXPECT_EQ(wiring.take(1), QList<Json>{lockNotice(false)});

    login.prepareForSleep(true);
    login.prepareForSleep(false);
    EXPECT_EQ(wiring.take(2), (QList<Json>{sleepNotice(true), sleepNotice(false)}));

    wiring.window->destroyWindow();
    login.setLockedHint(true);
    login.prepareForSleep(true);
    EXPECT_EQ(wiring.take(0), QList<Json>{});
}

TEST(SessionLockWatcher, WithoutAnyBusTheProgramStartsAndLogsOnce)
{
    TempHome home;
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/bus"));
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/system"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QUENDUVAR_BIN_DIR "/quenduvar"), {});
    const QString name = SingleInstance::defaultServerName();
    const bool started = waitUntil(
        [&] {
            QLocalSocket probe;
            probe.connectToServer(name);
            return probe.waitForConnected(100) || program.state() == QProcess::NotRunning;
        },
        30000);
    EXPECT_TRUE(started);
    EXPECT_EQ(program.state(), QProcess::Running) << program.readAllStandardError().toStdString();
    ASSERT_TRUE(waitUntil([] { return readLogFile().contains(SessionLockWatcher::kNoBusMessage); }, 10000));
    program.kill();
    program.waitForFinished(5000);
    EXPECT_EQ(readLogFile().count(SessionLockWatcher::kNoBusMessage), 1);

    // In this process too: one line however many watchers start without a bus.
    SessionLockWatcher first(QDBusConnection(QStringLiteral("no-system")), QDBusConnection(QStringLiteral("no-session")));
    SessionLockWatcher second(QDBusConnection(QStringLiteral("no-system")), QDBusConnection(QStringLiteral("no-session")));
    first.start();
    second.start();
    first.start();
    EXPECT_EQ(readLogFile().count(SessionLockWatcher::kNoBusMessage), 2);
}
