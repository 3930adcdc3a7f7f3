#include "HttpTestDoubles.h"
#include "core/Clock.h"
#include "fakes/FakeServer.h"
#include "fakes/FakeTokenAuthority.h"
#include "http/AuthInterceptor.h"
#include "http/ErrorHandlerInterceptor.h"
#include "http/HttpClientFactory.h"
#include "http/PreAuthInterceptor.h"
#include "http/TokenRefreshHelper.h"
#include "support/Async.h"

#include <gtest/gtest.h>

namespace {

QString jwtExpiringIn(qint64 seconds)
{
    return FakeTokenAuthority::makeJwt(Json{{"exp", Clock::instance().nowMs() / 1000 + seconds}});
}

class InterceptorsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.start()); }
    void TearDown() override { Clock::setInstance(nullptr); }

    std::shared_ptr<HttpClient> clientWith(std::shared_ptr<HttpInterceptor> interceptor)
    {
        auto client = HttpClient::create({server.baseUrl(), 5000, 5000, true, &HttpClient::acceptAll});
        client->addInterceptor(std::move(interceptor));
        return client;
    }
    JournalEntry sendGet(const std::shared_ptr<HttpClient>& client, HttpHeaders headers = {})
    {
        HttpRequest request;
        request.url = "/";
        request.headers = headers;
        runTask(client->send(request));
        return server.journal().last();
    }

    FakeServer server;
    HttpPortsScope ports;
};

TEST_F(InterceptorsTest, AuthInterceptorHeadersPerClientKind)
{
    ports.tokens->records.insert("7", Json{{"accessToken", "tok-7"}});
    // Server flag on: nothing but the token.
    JournalEntry onServer = sendGet(clientWith(std::make_shared<AuthInterceptor>("7", ports.tokens, true)));
    EXPECT_EQ(onServer.header("Authorization"), QString("Bearer tok-7"));
    EXPECT_FALSE(onServer.header("varnex-platform"));
    EXPECT_FALSE(onServer.header("User-Agent").value_or(QString()).startsWith("Atelion"));

    // Cloud: platform headers and the hash, which is asked for until known.
    int asked = 0;
    std::optional<QString> hash;
    auto cloud = std::make_shared<AuthInterceptor>("7", ports.tokens, false, [&]() -> QCoro::Task<std::optional<QString>> {
        ++asked;
        co_return hash;
    });
    auto client = clientWith(cloud);
    JournalEntry first = sendGet(client, {{"User-Agent", "other"}});
    EXPECT_EQ(first.header("varnex-platform"), QString("10"));
    EXPECT_EQ(first.header("varnex-platform-version"), AuthInterceptor::applicationVersion());
    EXPECT_TRUE(AuthInterceptor::applicationVersion().contains(QStringLiteral(" build ")));
    EXPECT_EQ(first.header("User-Agent"), "Atelion desktop/" + AuthInterceptor::applicationVersion());
    EXPECT_FALSE(first.header("varnex-hash"));
    hash = "h4sh";
    EXPECT_EQ(sendGet(client).header("varnex-hash"), QString("h4sh"));
    sendGet(client);
    EXPECT_EQ(asked, 2);

    // A request with its own authorization (any case) keeps it, still with platform headers.
    JournalEntry own = sendGet(client, {{"authorization", "Bearer mine"}});
    EXPECT_EQ(own.header("Authorization"), QString("Bearer mine"));
    EXPECT_EQ(own.header("varnex-platform"), QString("10"));
}

TEST_F(InterceptorsTest, AuthInterceptorCachesTheTokenUntilNearItsExpiry)
{
    ManualClock clock(QDateTime::currentMSecsSinceEpoch());
    Clock::setInstance(&clock);
    struct Case {
        qint64 expiresIn; // seconds; 0: a token without "exp"
        bool cached;
    };
    for (const Case& c : {Case{3600, true}, Case{29, false}, Case{31, true}, Case{0, true}}) {
        SCOPED_TRACE(c.expiresIn);
        const QString token = c.expiresIn ? jwtExpiringIn(c.expiresIn) : QStringLiteral("opaque-token");
        ports.tokens->records.insert("7", Json{{"accessToken", token.toStdString()}});
        auto auth = std::make_shared<AuthInterceptor>("7", ports.tokens, true);
        auto client = clientWith(auth);
        ports.tokens->reads = 0;
        sendGet(client);
        sendGet(client);
        EXPECT_EQ(ports.tokens->reads, c.cached ? 1 : 2);
        auth->invalidateAccessToken();
        sendGet(client);
        EXPECT_EQ(ports.tokens->reads, c.cached ? 2 : 3);
    }
}

TEST_F(InterceptorsTest, DebugExpiryInThePastSendsNoTokenNorPlatformHeaders)
{
    ports.tokens->records.insert("7", Json{{"accessToken", "tok"}, {"debugAccessTokenExpiry", "2020-01-01T00:00:00.000"}});
    auto auth = std::make_shared<AuthInterceptor>("7", ports.tokens, false);
    JournalEntry seen = sendGet(clientWith(auth));
    EXPECT_FALSE(seen.header("Authorization"));
    EXPECT_FALSE(seen.header("varnex-platform"));
    EXPECT_FALSE(auth->isCachedTokenUsable());
}

TEST_F(InterceptorsTest, AccountClientWithoutTokenFailsBeforeSending)
{
    const AccountInfo account{"acc-1", "someone@example.test", 0};
    auto client = HttpClientFactory::createQuenduvarAccountClient(account, ports.tokens,
                                                                  std::make_shared<TokenRefreshHelper>(ports.tokens));
    HttpRequest request;
    request.url = server.baseUrl() + "/";
    HttpOutcome outcome = runTask(client->send(request));
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.error->kind(), HttpErrorKind::Cancel);
    EXPECT_TRUE(outcome.error->innerAs<QuenduvarAccountReauthRequiredException>());
    EXPECT_TRUE(server.journal().isEmpty());
}

TEST_F(InterceptorsTest, AccountStagingFlagChoosesTheAddress)
{
    for (const auto& [flag, staging] : QList<QPair<int, bool>>{{1, true}, {0, false}, {2, false}}) {
        auto client = HttpClientFactory::createQuenduvarAccountClient(AccountInfo{"a", "", flag}, ports.tokens,
                                                                      std::make_shared<TokenRefreshHelper>(ports.tokens));
        EXPECT_EQ(client->options().baseUrl,
                  staging ? HttpClientFactory::accountStagingUrl() : HttpClientFactory::accountProductionUrl());
    }
    EXPECT_EQ(HttpClientFactory::getOstrelBaseUrl(ServerAppInfo{}), "/api");
    EXPECT_EQ(HttpClientFactory::getBusinessBaseUrl(CloudAppInfo{}), "/api");
    EXPECT_EQ(HttpClientFactory::getBusinessBaseUrl(CloudAppInfo{"x", "https://vault.example.test/", {}}),
              "https://vault.example.test/api");
}

// An Entra session double for the pre-authentication interceptor.
class FakePreAuth : public PreAuthSessions, public PreAuthSession {
public:
    QString host;
    int tokenCounter = 0;
    bool tokensAvailable = true;
    QString idTokenValue = "id-token";
    int invalidations = 0;

    QCoro::Task<std::shared_ptr<PreAuthSession>> sessionFor(QUrl address) override
    {
        std::shared_ptr<PreAuthSession> none;
        if (address.host().toLower() != host) {
            co_return none;
        }
        std::shared_ptr<PreAuthSession> self(std::shared_ptr<PreAuthSession>{}, this);
        co_return self;
    }
    bool isChallengeResponse(const HttpResponse& response) override
    {
        return response.status == 401 && response.header("www-authenticate").value_or("").toLower().contains("microsoftonline");
    }
    std::optional<QString> id() const override { return QStringLiteral("7"); }
    QCoro::Task<std::optional<QString>> accessToken() override
    {
        if (!tokensAvailable) {
            co_return std::nullopt;
        }
        std::optional<QString> token = QStringLiteral("entra-%1").arg(++tokenCounter);
        co_return token;
    }
    void invalidate() override { ++invalidations; }
    QString idToken() const override { return idTokenValue; }
    QString tokenDiagnostic() const override { return "aud=test"; }
};

TEST_F(InterceptorsTest, PreAuthMovesTheServerTokenAndRetriesOnceAfterAChallenge)
{
    FakePreAuth entra;
    entra.host = "127.0.0.1";
    HttpPorts::setPreAuthSessions(&entra);
    auto client = HttpClient::create({server.baseUrl(), 5000, 5000, true, &HttpClient::acceptAll});
    client->addInterceptor(std::make_shared<PreAuthInterceptor>(client));

    JournalEntry first = sendGet(client, {{"Authorization", "Bearer server-token"}});
    EXPECT_EQ(first.header("Authorization"), QString("Bearer entra-1"));
    EXPECT_EQ(first.header("X-OSTREL-Authorization"), QString("Bearer server-token"));
    EXPECT_FALSE(first.header("X-OSTREL-DirectAccess"));

    // The direct-access probe adds its four headers only with an id token.
    HttpRequest probe;
    probe.url = "/";
    probe.extra.insert("ostrelPreAuthDirectAccessProbe", true);
    runTask(client->send(probe));
    EXPECT_EQ(server.journal().last().header("X-OSTREL-Provider"), QString("AzureAD"));
    entra.idTokenValue.clear();
    runTask(client->send(probe));
    EXPECT_FALSE(server.journal().last().header("X-OSTREL-Provider"));

    // A challenge: one retry with a fresh token; a second challenge is a re-auth error.
    server.route("GET", "/entra", [](const FakeHttpServer::RouteRequest&) {
        FakeReply reply = FakeReply::empty(401);
        reply.headers.append(qMakePair(QByteArray("WWW-Authenticate"),
                                       QByteArray("Bearer authorization_uri=\"https://login.microsoftonline.com/x\"")));
        return reply;
    });
    HttpRequest guarded;
    guarded.url = "/entra";
    server.clearJournal();
    HttpOutcome outcome = runTask(client->send(guarded));
    ASSERT_FALSE(outcome.ok());
    EXPECT_TRUE(outcome.error->innerAs<OstrelReauthRequiredException>());
    EXPECT_EQ(server.count("GET", "/entra"), 2);
    EXPECT_EQ(entra.invalidations, 1);

    // No token to be had: refused before sending.
    entra.tokensAvailable = false;
    server.clearJournal();
    HttpOutcome noToken = runTask(client->send(guarded));
    ASSERT_FALSE(noToken.ok());
    EXPECT_TRUE(noToken.error->innerAs<OstrelReauthRequiredException>());
    EXPECT_TRUE(server.journal().isEmpty());
    HttpPorts::setPreAuthSessions(nullptr);
}

TEST_F(InterceptorsTest, ErrorHandlerNeverChangesTheOutcome)
{
    auto client = HttpClient::create({server.baseUrl(), 5000, 5000, true, &HttpClient::accept2xxOr401});
    client->addInterceptor(std::make_shared<ErrorHandlerInterceptor>());
    server.setOverride("GET", "/", FakeOverride::answer(500, QByteArray("{\"accessToken\":\"leak\"}")));
    HttpRequest request;
    request.url = "/";
    HttpOutcome outcome = runTask(client->send(request));
    ASSERT_FALSE(outcome.ok());
    EXPECT_EQ(outcome.error->response()->status, 500);
}

} // namespace

#include "http/CloudApiService.h"

namespace {

TEST_F(InterceptorsTest, CloudApiServiceRaisesTheAccountReauthErrorItself)
{
    CloudApiService service(AccountInfo{"acc", "someone@example.test", 0}, ports.tokens, nullptr);
    EXPECT_THROW(runTask(service.get(server.baseUrl() + "/")), QuenduvarAccountReauthRequiredException);

    ports.tokens->records.insert("quenduvar_account.acc", server.signIn());
    std::optional<HttpResponse> ok;
    ASSERT_NO_THROW(ok = runTask(service.get(server.baseUrl() + "/")));
    EXPECT_EQ(ok->status, 200);
    EXPECT_EQ(server.journal().last().header("varnex-platform"), QString("10"));
}

} // namespace
