#include "PortalColorScheme.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// A stand-in for the desktop portal's settings object.
class FakePortalSettings : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    uint scheme = 0;
    bool answer = true;

public slots:
    QDBusVariant Read(const QString& nameSpace, const QString& key)
    {
        if (!answer || nameSpace != QStringLiteral("org.freedesktop.appearance") ||
            key != QStringLiteral("color-scheme")) {
            return QDBusVariant(QVariant());
        }
        // The portal wraps the value twice.
        return QDBusVariant(QVariant::fromValue(QDBusVariant(QVariant::fromValue(scheme))));
    }
};

// A private session bus for one test.
class PrivateBus {
public:
    PrivateBus()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty()) {
            return;
        }
        m_process.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                 QStringLiteral("--print-address")});
        if (!m_process.waitForReadyRead(5000)) {
            return;
        }
        m_address = QString::fromUtf8(m_process.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("portal-side"));
        QDBusConnection::disconnectFromBus(QStringLiteral("program-side"));
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    const QString& address() const { return m_address; }

private:
    QProcess m_process;
    QString m_address;
};

void sendChange(QDBusConnection& bus, const QString& nameSpace, uint value)
{
    QDBusMessage signal = QDBusMessage::createSignal(QString::fromLatin1(PortalColorScheme::kPath),
                                                     QString::fromLatin1(PortalColorScheme::kInterface),
                                                     QStringLiteral("SettingChanged"));
    signal << nameSpace << QStringLiteral("color-scheme") << QVariant::fromValue(QDBusVariant(QVariant::fromValue(value)));
    bus.send(signal);
}

} // namespace

TEST(PortalColorScheme, PortalValuesMapToPreferences)
{
    using P = PlatformColorScheme::Preference;
    const struct {
        QVariant value;
        P expected;
    } cases[] = {
        {QVariant::fromValue(0u), P::noPreference},
        {QVariant::fromValue(1u), P::dark},
        {QVariant::fromValue(2u), P::light},
        {QVariant::fromValue(7u), P::noPreference},
        {QVariant::fromValue(QDBusVariant(QVariant::fromValue(1u))), P::dark},
        {QVariant(QStringLiteral("dark")), P::noPreference},
        {QVariant(), P::noPreference},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PortalColorScheme::fromPortalValue(c.value), c.expected) << c.value.typeName();
    }
}

TEST(PortalColorScheme, ReadsTheSchemeAndFollowsItsChanges)
{
    PrivateBus daemon;
    if (daemon.address().isEmpty()) {
        GTEST_SKIP() << "dbus-daemon is not installed";
    }
    QDBusConnection portalBus = QDBusConnection::connectToBus(daemon.address(), QStringLiteral("portal-side"));
    QDBusConnection programBus = QDBusConnection::connectToBus(daemon.address(), QStringLiteral("program-side"));
    ASSERT_TRUE(portalBus.isConnected() && programBus.isConnected());

    // The portal answers from its own thread, as a separate process would while
    // the reader waits for the reply.
    QThread portalThread;
    portalThread.start();
    FakePortalSettings portal;
    portal.scheme = 1;
    portal.moveToThread(&portalThread);
    struct Stop {
        QThread& thread;
        ~Stop()
        {
            thread.quit();
            thread.wait();
        }
    } stop{portalThread};
    ASSERT_TRUE(portalBus.registerObject(QString::fromLatin1(PortalColorScheme::kPath), &portal,
                                         QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(portalBus.registerService(QString::fromLatin1(PortalColorScheme::kService)));

    PortalColorScheme reader(programBus);
    EXPECT_EQ(reader.preference(), PlatformColorScheme::Preference::dark);

    QSignalSpy changes(&reader, &PlatformColorScheme::changed);
    // The reader's subscription reaches the bus daemon on its own time: send
    // until it is heard (repeats of one value are no change).
    for (int i = 0; i < 50 && changes.isEmpty(); ++i) {
        sendChange(portalBus, QStringLiteral("org.freedesktop.appearance"), 2);
        changes.wait(200);
    }
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(reader.preference(), PlatformColorScheme::Preference::light);

    // Other settings and repeats of the same value are no change.
    sendChange(portalBus, QStringLiteral("org.gnome.desktop.interface"), 1);
    sendChange(portalBus, QStringLiteral("org.freedesktop.appearance"), 2);
    sendChange(portalBus, QStringLiteral("org.freedesktop.appearance"), 0);
    ASSERT_TRUE(changes.wait(5000));
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(reader.preference(), PlatformColorScheme::Preference::noPreference);
}

TEST(PortalColorScheme, NoPortalMeansNoPreference)
{
    PrivateBus daemon;
    if (daemon.address().isEmpty()) {
        GTEST_SKIP() << "dbus-daemon is not installed";
    }
    QDBusConnection programBus = QDBusConnection::connectToBus(daemon.address(), QStringLiteral("program-side"));
    PortalColorScheme reader(programBus);
    EXPECT_EQ(reader.preference(), PlatformColorScheme::Preference::noPreference);

    PortalColorScheme unconnected(QDBusConnection(QStringLiteral("no-such-connection")));
    EXPECT_EQ(unconnected.preference(), PlatformColorScheme::Preference::noPreference);
}

#include "PortalColorSchemeTest.moc"
