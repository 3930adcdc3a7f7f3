#include "NegotiateProbe.h"

#include "fakes/FakeHttpServer.h"
#include "support/Async.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QUdpSocket>
#include <gtest/gtest.h>

namespace {

const QString kRealm = QStringLiteral("QUENDUVAR.TEST");

QString tool(const char* name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name),
                                          {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"), QStringLiteral("/sbin")});
}

// A Kerberos realm of the test's own: a KDC on a free local port, a user with a key
// table, and the user's ticket in a private cache.
class TestRealm {
public:
    TestRealm()
    {
        for (const char* name : {"krb5kdc", "kdb5_util", "kadmin.local", "kinit"}) {
            if (tool(name).isEmpty()) {
                m_skipReason = QStringLiteral("%1 is not installed (krb5-kdc, krb5-admin-server, krb5-user)")
                                   .arg(QString::fromLatin1(name));
                return;
            }
        }
        const QString dir = m_dir.path();
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        const quint16 port = probe.serverPort();
        probe.close();
        write(dir + "/krb5.conf", QStringLiteral("[libdefaults]\n default_realm = %1\n dns_lookup_kdc = false\n"
                                                 " dns_canonicalize_hostname = false\n rdns = false\n"
                                                 " udp_preference_limit = 1\n"
                                                 "[realms]\n %1 = {\n  kdc = 127.0.0.1:%2\n }\n")
                                      .arg(kRealm)
                                      .arg(port));
        write(dir + "/kdc.conf", QStringLiteral("[kdcdefaults]\n kdc_listen = 127.0.0.1:%2\n kdc_tcp_listen = 127.0.0.1:%2\n"
                                                "[realms]\n %1 = {\n  database_name = %3/principal\n"
                                                "  key_stash_file = %3/stash\n }\n[logging]\n kdc = FILE:%3/kdc.log\n")
                                     .arg(kRealm)
                                     .arg(port)
                                     .arg(dir));
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("KRB5_CONFIG"), dir + "/krb5.conf");
        m_env.insert(QStringLiteral("KRB5_KDC_PROFILE"), dir + "/kdc.conf");
        m_env.insert(QStringLiteral("KRB5CCNAME"), "FILE:" + dir + "/ccache");
        if (!run("kdb5_util", {"create", "-s", "-r", kRealm, "-P", "master-key-of-the-test"}) ||
            !run("kadmin.local", {"-r", kRealm, "-q", "addprinc -randkey user@" + kRealm}) ||
            !run("kadmin.local", {"-r", kRealm, "-q", "addprinc -randkey HTTP/127.0.0.1@" + kRealm}) ||
            !run("kadmin.local", {"-r", kRealm, "-q", "ktadd -k " + dir + "/user.keytab user@" + kRealm})) {
            return;
        }
        m_kdc.setProcessEnvironment(m_env);
        m_kdc.setProcessChannelMode(QProcess::MergedChannels);
        m_kdc.start(tool("krb5kdc"), {QStringLiteral("-n"), QStringLiteral("-r"), kRealm});
        if (!m_kdc.waitForStarted(5000)) {
            m_error = QStringLiteral("krb5kdc did not start");
            return;
        }
        // The KDC takes a moment to listen.
        waitUntil([&] { return run("kinit", {"-k", "-t", dir + "/user.keytab", "user@" + kRealm}, false); }, 10000);
        if (!run("kinit", {"-k", "-t", dir + "/user.keytab", "user@" + kRealm})) {
            m_error += QString::fromLocal8Bit(m_kdc.readAll());
        }
    }
    ~TestRealm()
    {
        if (m_kdc.state() != QProcess::NotRunning) {
            m_kdc.kill();
            m_kdc.waitForFinished(5000);
        }
    }
    const QString& skipReason() const { return m_skipReason; }
    const QString& error() const { return m_error; }
    const QProcessEnvironment& environment() const { return m_env; }

private:
    bool run(const char* name, const QStringList& arguments, bool keepError = true)
    {
        QProcess process;
        process.setProcessEnvironment(m_env);
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(tool(name), arguments);
        const bool ok = process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit &&
                        process.exitCode() == 0;
        if (!ok && keepError) {
            m_error = QStringLiteral("%1 failed: %2").arg(QString::fromLatin1(name), QString::fromLocal8Bit(process.readAll()));
        }
        return ok;
    }
    static void write(const QString& path, const QString& text)
    {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text.toUtf8());
    }

    QTemporaryDir m_dir;
    QProcessEnvironment m_env;
    QProcess m_kdc;
    QString m_skipReason;
    QString m_error;
};

// Points this process's Kerberos library at the realm for the test's duration.
class RealmEnvironment {
public:
    explicit RealmEnvironment(const QProcessEnvironment& env)
    {
        for (const char* name : {"KRB5_CONFIG", "KRB5CCNAME"}) {
            m_saved.emplace_back(name, qgetenv(name));
            qputenv(name, env.value(QString::fromLatin1(name)).toLocal8Bit());
        }
    }
    ~RealmEnvironment()
    {
        for (const auto& [name, value] : m_saved) {
            if (value.isNull()) {
                qunsetenv(name);
            } else {
                qputenv(name, value);
            }
        }
    }

private:
    std::vector<std::pair<const char*, QByteArray>> m_saved;
};

} // namespace

TEST(NegotiateKerberos, CredentialsFollowTheChallengeOnceThenTheRedirectIsTheAnswer)
{
    TestRealm realm;
    if (!realm.skipReason().isEmpty()) {
        GTEST_SKIP() << realm.skipReason().toStdString();
    }
    ASSERT_TRUE(realm.error().isEmpty()) << realm.error().toStdString();
    RealmEnvironment environment(realm.environment());

    FakeHttpServer server;
    ASSERT_TRUE(server.start(true));
    const QByteArray location = "https://idp.example/after-sign-in?ok=1";
    server.route(QStringLiteral("GET"), QStringLiteral("/sso"), [&](const FakeHttpServer::RouteRequest& request) {
        const std::optional<QString> authorization = request.entry.header(QStringLiteral("Authorization"));
        FakeReply reply = FakeReply::empty(302);
        if (!authorization || !authorization->startsWith(QLatin1String("Negotiate "))) {
            reply.status = 401;
            reply.headers = {{"WWW-Authenticate", "Negotiate"}};
        } else {
            reply.headers = {{"Location", location}};
        }
        return reply;
    });
    // A host that refuses the credentials too: its second 401 is the answer.
    server.route(QStringLiteral("GET"), QStringLiteral("/refusing"), [](const FakeHttpServer::RouteRequest&) {
        FakeReply reply = FakeReply::empty(401);
        reply.headers = {{"WWW-Authenticate", "Negotiate"}};
        return reply;
    });
    NegotiateProbe::Settings settings;
    settings.trustedCaPem = server.certificate().toPem();
    NegotiateProbe probe(settings);
    const Json answer = runTask(
        probe.handle(QStringLiteral("negotiateGet"), Json{{"url", (server.baseUrl() + "/sso").toStdString()}}));
    EXPECT_EQ(answer, (Json{{"statusCode", 302}, {"location", location.toStdString()}}));
    const QList<JournalEntry> requests = server.entries(QStringLiteral("GET"), QStringLiteral("/sso"));
    ASSERT_EQ(requests.size(), 2);
    EXPECT_FALSE(requests[0].header(QStringLiteral("Authorization")));
    EXPECT_TRUE(requests[1].header(QStringLiteral("Authorization")).value_or(QString()).startsWith("Negotiate "));

    const Json refused = runTask(
        probe.handle(QStringLiteral("negotiateGet"), Json{{"url", (server.baseUrl() + "/refusing").toStdString()}}));
    EXPECT_EQ(refused, (Json{{"statusCode", 401}, {"location", ""}}));
    EXPECT_EQ(server.count(QStringLiteral("GET"), QStringLiteral("/refusing")), 2) << "credentials are offered once";
}

