#include "HttpTestDoubles.h"
#include "core/LogHelper.h"
#include "crypto/CryptoUtils.h"
#include "fakes/FakeCloudService.h"
#include "http/BusinessRequests.h"
#include "http/VarnexGuards.h"
#include "support/Async.h"
#include "core/Json.h"

#include <QFile>
#include <QSslConfiguration>

#include <gtest/gtest.h>

namespace {

const QString kCloudId = QStringLiteral("cloud-1");
const QString kVaultId = QStringLiteral("c0ffee00-0000-4000-8000-000000000001");

QString logText()
{
    QFile file(LogHelper::getLogFilePath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

Json parse(const PlainResponse& r)
{
    return Json::parse(r.body.toStdString(), nullptr, false);
}

class CloudRequestsTest : public ::testing::Test {
protected:
    void SetUp() override { start(false); }
    void TearDown() override
    {
        BusinessRequests::clearClientsForTests();
        VarnexStaleKeyGuard::resetForTests();
        VarnexPromptLoginGuard::resetForTests();
    }
    void start(bool tls)
    {
        ASSERT_TRUE(cloud.start(tls));
        ports.registry.clouds = {CloudAppInfo{kCloudId, cloud.baseUrl(), cloud.varnexHash()}};
        ports.registry.selectedId = kCloudId;
        ports.registry.selectedType = 2;
        ports.tokens->records.insert(kCloudId, cloud.signIn());
        BusinessRequests::clearClientsForTests();
    }
    PlainResponse get(const QString& path) { return runTask(BusinessRequests::get(path, BusinessRequests::createHttpRequestHeader())); }

    FakeCloudService cloud;
    HttpPortsScope ports;
};

TEST_F(CloudRequestsTest, VaultEntriesDecryptToThePlaintextFixture)
{
    // Pre-login: the company key sealed for the user opens with the stored private key.
    const PlainResponse preLogin =
        runTask(BusinessRequests::post("/authentication/pre-login", BusinessRequests::createHttpRequestHeader(), QString()));
    ASSERT_EQ(preLogin.status, 200);
    const QString sealed = QString::fromStdString(parse(preLogin)["encryptedVarnexKey"].get<std::string>());
    const QString privateKey =
        QString::fromStdString(ports.tokens->records[kCloudId]["companyKey"].get<std::string>());
    const std::optional<QString> opened = runTask(CryptoUtils::decryptAssymetric(sealed, privateKey));
    ASSERT_TRUE(opened);
    const QByteArray companyKey = QByteArray::fromBase64(opened->toLatin1());
    EXPECT_EQ(companyKey, cloud.companyKey());

    const PlainResponse vaults = get("/vaults");
    ASSERT_EQ(vaults.status, 200);
    EXPECT_EQ(parse(vaults).size(), 2u);

    const PlainResponse entries = get("/vaults/" + kVaultId + "/entries");
    ASSERT_EQ(entries.status, 200);
    const Json list = parse(entries);
    const Json fixtureEntries = cloud.fixture()["vaults"][0]["entries"];
    ASSERT_EQ(list.size(), fixtureEntries.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& stored = list[i];
        const Json& plain = fixtureEntries[i];
        SCOPED_TRACE(plain["name"].get<std::string>());
        // The settings travel encrypted, never in the clear.
        const QString data = QString::fromStdString(stored["data"].get<std::string>());
        EXPECT_FALSE(data.contains("UserName"));
        const std::optional<QString> decrypted = CryptoUtils::decryptDataDesktopSync(data, companyKey);
        ASSERT_TRUE(decrypted);
        Json settings = Json::parse(decrypted->toStdString());
        // Every secret opens with the entry's own key, fetched from the service.
        for (const auto& secret : plain.value("secrets", Json::array())) {
            const bool isPassword = secret["kind"] == "password";
            const QString entryId = QString::fromStdString(plain["id"].get<std::string>());
            const QString keyPath = "/vaults/" + kVaultId + "/Entries/" + entryId + (isPassword ? "/password-key" : "/sensitive-key");
            const PlainResponse keyAnswer = get(keyPath);
            ASSERT_EQ(keyAnswer.status, 200);
            const QString key = QString::fromStdString(parse(keyAnswer)[isPassword ? "passwordKey" : "sensitiveKey"].get<std::string>());
            const QStringList path = QString::fromStdString(secret["path"].get<std::string>()).split('.');
            Json* node = &settings;
            for (int p = 0; p < path.size() - 1; ++p) {
                node = &(*node)[path[p].toStdString()];
            }
            const QString protectedValue = QString::fromStdString((*node)[path.last().toStdString()].get<std::string>());
            const std::optional<QString> secretText = runTask(CryptoUtils::decryptPasswordValue(protectedValue, key, key));
            ASSERT_TRUE(secretText);
            EXPECT_EQ(secretText->toStdString(), secret["value"].get<std::string>());
            node->erase(path.last().toStdString());
            if (node->empty() && path.size() > 1) {
                // nothing else was in that sub-record in the fixture only when the fixture had none
            }
        }
        // Without the secrets, the settings are the fixture's.
        EXPECT_EQ(settings.dump(), plain["settings"].dump());
        EXPECT_EQ(stored["metadata"]["name"], plain["name"]);
    }

    // The exact paths, with the cloud platform headers and the key hash.
    EXPECT_EQ(cloud.count("POST", "/api/authentication/pre-login"), 1);
    EXPECT_EQ(cloud.count("GET", "/api/vaults"), 1);
    EXPECT_EQ(cloud.count("GET", "/api/vaults/" + kVaultId + "/entries"), 1);
    EXPECT_EQ(cloud.count("GET", "/api/vaults/" + kVaultId + "/Entries/e0000000-0000-4000-8000-000000000002/sensitive-key"), 1);
    const JournalEntry& any = cloud.journal().last();
    EXPECT_EQ(any.header("varnex-platform"), QString("10"));
    EXPECT_EQ(any.header("varnex-hash"), cloud.varnexHash());
    EXPECT_TRUE(any.header("User-Agent")->startsWith("Atelion desktop/"));
    EXPECT_TRUE(any.header("Authorization")->startsWith("Bearer "));
}

TEST_F(CloudRequestsTest, AnswersItMakesItself)
{
    // Offline: 418, nothing sent.
    ports.host.offline = true;
    EXPECT_EQ(get("/vaults").status, 418);
    EXPECT_TRUE(cloud.journal().isEmpty());
    ports.host.offline = false;

    // A refused status reaches the caller as its own record, with a log line.
    const PlainResponse missing = get("/vaults/unknown/entries");
    EXPECT_EQ(missing.status, 404);
    EXPECT_TRUE(missing.bodyText().contains("Vault not found"));
    EXPECT_TRUE(logText().contains("BusinessRequests.get error: "));

    // No cloud application: 500 without a request.
    ports.registry.clouds.clear();
    ports.registry.selectedId.reset();
    BusinessRequests::clearClientsForTests();
    cloud.clearJournal();
    EXPECT_EQ(get("/vaults").status, 500);
    EXPECT_TRUE(cloud.journal().isEmpty());

    // A connection failure is a 500 record with an empty body.
    ports.registry.clouds = {CloudAppInfo{kCloudId, "http://127.0.0.1:1", {}}};
    ports.registry.selectedId = kCloudId;
    const PlainResponse down = get("/vaults");
    EXPECT_EQ(down.status, 500);
    EXPECT_TRUE(down.body.isEmpty());
}

TEST_F(CloudRequestsTest, StaleKeyHashDropsTheClientAndReloads)
{
    ports.registry.clouds = {CloudAppInfo{kCloudId, cloud.baseUrl(), QStringLiteral("stale")}};
    const PlainResponse refused = get("/vaults");
    EXPECT_EQ(refused.status, 403);
    ASSERT_TRUE(waitUntil([&] { return !ports.host.reloads.isEmpty(); }));
    EXPECT_EQ(ports.host.secureValues.value("company-key-" + kCloudId), QString(""));
    EXPECT_FALSE(BusinessRequests::hasCachedClient(kCloudId));
    EXPECT_EQ(VarnexStaleKeyGuard::attempts(kCloudId), 1);

    // The next client asks for the hash again and gets the right one.
    ports.registry.clouds = {CloudAppInfo{kCloudId, cloud.baseUrl(), cloud.varnexHash()}};
    EXPECT_EQ(get("/vaults").status, 200);
    // A successful GET does not reset the counter; a successful POST does.
    EXPECT_EQ(VarnexStaleKeyGuard::attempts(kCloudId), 1);
    runTask(BusinessRequests::post("/authentication/pre-login", BusinessRequests::createHttpRequestHeader(), QString()));
    EXPECT_EQ(VarnexStaleKeyGuard::attempts(kCloudId), 1); // pre-login does not count
    cloud.route("PUT", "/api/favorites", [](const FakeHttpServer::RouteRequest&) { return FakeReply::json(Json::array()); });
    runTask(BusinessRequests::put("/favorites", BusinessRequests::createHttpRequestHeader(), "[]"));
    EXPECT_EQ(VarnexStaleKeyGuard::attempts(kCloudId), 0);
}

TEST_F(CloudRequestsTest, RefusalCodesDriveTheGuards)
{
    struct Case {
        QString path;
        QByteArray body;
        int status;
        bool reloadsWithReason;
        bool pendingAfter;
        int staleAttempts;
    };
    const QList<Case> cases = {
        {"/vaults", "28", 403, true, true, 0},            // text body "28": prompt login
        {"/vaults", "\"2\"", 403, true, true, 0},         // quoted text "2"
        {"/authentication/pre-login", "28", 403, false, true, 0}, // during pre-login: only pending
        {"/vaults", "\"36\"", 403, false, false, 0},      // a text "36" is not the hash code
        {"/vaults", "36", 403, false, false, 1},          // the JSON number 36
        {"/vaults", "Key Hash mismatch", 409, false, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString() + " " + c.body.toStdString());
        VarnexStaleKeyGuard::resetForTests();
        VarnexPromptLoginGuard::resetForTests();
        ports.host.reloads.clear();
        const QString method = c.path.contains("pre-login") ? "POST" : "GET";
        cloud.setOverride(method, "/api" + c.path, FakeOverride::answer(c.status, c.body));
        if (method == "POST") {
            runTask(BusinessRequests::post(c.path, BusinessRequests::createHttpRequestHeader(), QString()));
        } else {
            get(c.path);
        }
        if (c.reloadsWithReason) {
            ASSERT_TRUE(waitUntil([&] { return !ports.host.reloads.isEmpty(); }));
            EXPECT_EQ(ports.host.reloads.first(), c.body.contains('2') && !c.body.contains("28") ? 2 : 28);
        } else if (c.staleAttempts == 0) {
            EXPECT_TRUE(ports.host.reloads.isEmpty());
        }
        EXPECT_EQ(VarnexPromptLoginGuard::isPending(kCloudId), c.pendingAfter);
        EXPECT_EQ(VarnexStaleKeyGuard::attempts(kCloudId), c.staleAttempts);
        cloud.clearOverrides();
    }

    // While pending, a second refusal does nothing; a success clears it.
    VarnexPromptLoginGuard::resetForTests();
    ports.host.reloads.clear();
    cloud.setOverride("GET", "/api/vaults", FakeOverride::answer(403, QByteArray("28")));
    get("/vaults");
    get("/vaults");
    ASSERT_TRUE(waitUntil([&] { return !ports.host.reloads.isEmpty(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(ports.host.reloads.size(), 1);
    cloud.clearOverrides();
    get("/vaults");
    EXPECT_FALSE(VarnexPromptLoginGuard::isPending(kCloudId));
}

TEST_F(CloudRequestsTest, StaleKeyGuardGivesUpAfterTwoAttempts)
{
    cloud.setOverride("GET", "/api/vaults", FakeOverride::answer(409, QByteArray("Key Hash mismatch")));
    for (int i = 0; i < 3; ++i) {
        get("/vaults");
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(VarnexStaleKeyGuard::attempts(kCloudId), 2);
    EXPECT_EQ(ports.host.reloads.size(), 2);
    EXPECT_TRUE(logText().contains("[VarnexStaleKey] gave up refreshing " + kCloudId + " after 2 attempts"));
}

class CloudTlsRequestsTest : public CloudRequestsTest {
protected:
    void SetUp() override
    {
        start(true);
        // The identity service is the fake's own host; its test certificate is
        // trusted for this test only.
        saved = QSslConfiguration::defaultConfiguration();
        QSslConfiguration trusted = saved;
        trusted.addCaCertificate(cloud.certificate());
        QSslConfiguration::setDefaultConfiguration(trusted);
        ports.setSetting("oidc_url", QStringLiteral("127.0.0.1:%1").arg(cloud.port()));
        ports.setSetting("oidc_client_id", "quenduvar-desktop");
    }
    void TearDown() override
    {
        QSslConfiguration::setDefaultConfiguration(saved);
        CloudRequestsTest::TearDown();
    }
    QSslConfiguration saved;
};

TEST_F(CloudTlsRequestsTest, ExpiredTokenIsRefreshedOnceAtTheIdentityService)
{
    cloud.tokens().expireAccessTokens();
    std::vector<QCoro::Task<PlainResponse>> calls;
    for (int i = 0; i < 3; ++i) {
        calls.push_back(BusinessRequests::get(QStringLiteral("/vaults?page=%1").arg(i), BusinessRequests::createHttpRequestHeader()));
    }
    for (auto& call : calls) {
        EXPECT_EQ(QCoro::waitFor(std::move(call)).status, 200);
    }
    EXPECT_EQ(cloud.count("POST", "/auth/token"), 1);
    const JournalEntry refresh = cloud.entries("POST", "/auth/token").first();
    EXPECT_EQ(refresh.formValue("client_id"), "quenduvar-desktop");
    // The refresh kept the company key of the record.
    EXPECT_TRUE(ports.tokens->records[kCloudId].contains("companyKey"));

    // A refused refresh: the caller gets the 401 record.
    cloud.tokens().expireAccessTokens();
    cloud.tokens().revokeRefreshTokens();
    EXPECT_EQ(get("/vaults").status, 401);
    EXPECT_EQ(cloud.count("POST", "/auth/token"), 2);
}

} // namespace
