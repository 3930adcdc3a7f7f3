#include "HttpTestDoubles.h"
#include "core/Clock.h"
#include "fakes/FakeServer.h"
#include "http/CertificateTrustInterceptor.h"
#include "http/CertificateTrustStore.h"
#include "http/HttpClientFactory.h"
#include "support/Async.h"
#include "core/Json.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

class MemoryTrustPreferences : public TrustPreferences {
public:
    QMap<QString, QString> values;
    QStringList keys() override { return values.keys(); }
    std::optional<QString> getString(const QString& key) override
    {
        if (!values.contains(key)) {
            return std::nullopt;
        }
        return values.value(key);
    }
    QCoro::Task<> setString(QString key, QString value) override
    {
        values.insert(key, value);
        co_return;
    }
    QCoro::Task<> remove(QString key) override
    {
        values.remove(key);
        co_return;
    }
};

class CertificateTrustTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        HttpPorts::setTrustPreferences(&prefs);
        CertificateTrustStore::resetForTests();
    }
    void TearDown() override
    {
        CertificateTrustStore::resetForTests();
        HttpPorts::setTrustPreferences(nullptr);
    }
    HttpOutcome fetch(const std::shared_ptr<HttpClient>& client, const QString& address)
    {
        HttpRequest request;
        request.url = address;
        return runTask(client->send(request));
    }

    MemoryTrustPreferences prefs;
    HttpPortsScope ports;
};

TEST_F(CertificateTrustTest, UntrustedServerCertificateIsRefusedUnlessTheStoreAcceptsIt)
{
    FakeServer server;
    ASSERT_TRUE(server.start(true));
    const QString address = server.baseUrl() + "/api/public-instance-information";

    // No window to ask: refused, with the handshake failure as the inner error.
    ports.host.trustAnswer.reset();
    auto client = HttpClientFactory::createUnauthenticatedOstrelClient();
    HttpOutcome refused = fetch(client, address);
    ASSERT_FALSE(refused.ok());
    EXPECT_TRUE(CertificateTrustInterceptor::isCertError(*refused.error));
    EXPECT_TRUE(server.journal().isEmpty());

    // The user declines: still refused; the next request asks again.
    ports.host.trustAnswer = false;
    EXPECT_FALSE(fetch(client, address).ok());
    EXPECT_EQ(ports.host.trustDialogsShown, QStringList{"127.0.0.1"});
    EXPECT_FALSE(CertificateTrustStore::isTrusted("127.0.0.1", server.certificate()));

    // The user trusts it: remembered, the request is re-sent and succeeds.
    ports.host.trustAnswer = true;
    HttpOutcome accepted = fetch(client, address);
    ASSERT_TRUE(accepted.ok());
    EXPECT_EQ(accepted.response->status, 200);
    EXPECT_EQ(ports.host.trustDialogsShown.size(), 2);
    EXPECT_TRUE(CertificateTrustStore::isTrusted("127.0.0.1", server.certificate()));
    EXPECT_EQ(prefs.values.value("trusted_cert_127.0.0.1"), CertificateTrustStore::thumbprintOf(server.certificate()));

    // Later connections, also from new clients, accept it without a dialog.
    EXPECT_TRUE(fetch(HttpClientFactory::createUnauthenticatedOstrelClient(), address).ok());
    EXPECT_EQ(ports.host.trustDialogsShown.size(), 2);

    // Clients without the hook (cloud, account) never accept it.
    auto plain = HttpClient::create({QString(), 5000, 5000, true, &HttpClient::accept2xx});
    EXPECT_FALSE(fetch(plain, address).ok());

    // A certificate that is not the trusted one is refused again.
    FakeServer other;
    ASSERT_TRUE(other.start(true));
    ports.host.trustAnswer.reset();
    EXPECT_FALSE(fetch(client, other.baseUrl() + "/").ok());
}

TEST_F(CertificateTrustTest, StoreKeepsThumbprintsPerHostInThePreferences)
{
    const QSslCertificate first = TestCertificate::generate("one.example.test").certificate;
    const QSslCertificate second = TestCertificate::generate("two.example.test").certificate;
    const QString tp1 = CertificateTrustStore::thumbprintOf(first);
    EXPECT_EQ(tp1.size(), 59);
    EXPECT_EQ(tp1, tp1.toUpper());
    EXPECT_EQ(tp1.count(':'), 19);

    EXPECT_FALSE(CertificateTrustStore::isTrusted("h", first)); // unknown host
    runTask(CertificateTrustStore::trustAndRemember("h", first));
    runTask(CertificateTrustStore::trustAndRemember("h", second));
    runTask(CertificateTrustStore::trustAndRemember("h", first)); // again: one thumbprint, record moves to the end
    EXPECT_EQ(prefs.values.value("trusted_cert_h"), tp1 + "," + CertificateTrustStore::thumbprintOf(second));
    ASSERT_EQ(CertificateTrustStore::trustedCount(), 2);
    EXPECT_EQ(CertificateTrustStore::listTrusted().last().thumbprint, tp1);
    EXPECT_TRUE(CertificateTrustStore::listTrusted().last().subject.contains("CN=one.example.test"));
    const Json index = Json::parse(prefs.values.value("trusted_cert_index").toStdString());
    ASSERT_EQ(index.size(), 2u);
    EXPECT_EQ(std::vector<std::string>({"host", "thumbprint", "subject", "issuer", "notAfter"}),
              [&] { std::vector<std::string> k; for (auto it = index[0].begin(); it != index[0].end(); ++it) k.push_back(it.key()); return k; }());

    // Reloading from the preferences gives the same state.
    CertificateTrustStore::resetForTests();
    EXPECT_FALSE(CertificateTrustStore::isTrusted("h", first));
    runTask(CertificateTrustStore::initialize());
    EXPECT_TRUE(CertificateTrustStore::isTrusted("h", first));
    EXPECT_EQ(CertificateTrustStore::trustedCount(), 2);

    // Removing the last thumbprint of a host removes its key.
    runTask(CertificateTrustStore::remove("h", tp1));
    runTask(CertificateTrustStore::remove("h", CertificateTrustStore::thumbprintOf(second)));
    EXPECT_FALSE(prefs.values.contains("trusted_cert_h"));
    EXPECT_EQ(CertificateTrustStore::trustedCount(), 0);
}

TEST_F(CertificateTrustTest, InitializeToleratesDamagedPreferences)
{
    struct Case {
        QMap<QString, QString> values;
        int expectedRecords;
        bool hostTrusted;
    };
    const QString tp = "AA:BB";
    const QList<Case> cases = {
        // An index that is not an array: bare records rebuilt from the host keys.
        {{{"trusted_cert_a", tp}, {"trusted_cert_index", "{\"x\":1}"}}, 1, true},
        // A host key holding only the separator: an empty set, nothing added.
        {{{"trusted_cert_b", ","}}, 0, false},
        // A member of the wrong kind fails the whole index read.
        {{{"trusted_cert_a", tp}, {"trusted_cert_index", "[{\"host\":5}]"}}, 1, true},
        // A record without notAfter never expires; a record without a host key stays.
        {{{"trusted_cert_index", "[{\"host\":\"c\",\"thumbprint\":\"CC\"}]"}}, 1, false},
    };
    for (const auto& c : cases) {
        prefs.values = c.values;
        CertificateTrustStore::resetForTests();
        runTask(CertificateTrustStore::initialize());
        EXPECT_EQ(CertificateTrustStore::trustedCount(), c.expectedRecords);
        for (const auto& record : CertificateTrustStore::listTrusted()) {
            EXPECT_FALSE(record.isExpired());
        }
    }
}

TEST_F(CertificateTrustTest, PendingCertificateIsKeptOncePerHost)
{
    const QSslCertificate first = TestCertificate::generate("a").certificate;
    const QSslCertificate second = TestCertificate::generate("b").certificate;
    CertificateTrustStore::storePending("h", first);
    CertificateTrustStore::storePending("h", second);
    EXPECT_EQ(CertificateTrustStore::consumePending("h"), second);
    EXPECT_FALSE(CertificateTrustStore::consumePending("h"));
}

TEST_F(CertificateTrustTest, ClearAllRemovesEveryKeyOfLoadedHosts)
{
    runTask(CertificateTrustStore::trustAndRemember("x", TestCertificate::generate("x").certificate));
    runTask(CertificateTrustStore::trustAndRemember("y", TestCertificate::generate("y").certificate));
    prefs.values.insert("unrelated", "1");
    runTask(CertificateTrustStore::clearAll());
    EXPECT_EQ(prefs.values.keys(), QStringList{"unrelated"});
    EXPECT_EQ(CertificateTrustStore::trustedCount(), 0);
}

} // namespace
