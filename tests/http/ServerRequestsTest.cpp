#include "HttpTestDoubles.h"
#include "core/Clock.h"
#include "fakes/FakeServer.h"
#include "http/HttpTimeLimits.h"
#include "http/OSTRELHttpRequests.h"
#include "support/Async.h"
#include "core/Json.h"

#include <QTest>
#include <gtest/gtest.h>

#include <QTimer>

namespace {

const QString kAppId = QStringLiteral("7");

class ServerRequestsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        ports.registry.servers = {ServerAppInfo{kAppId, server.baseUrl(), "2025.3.0.0"}};
        ports.registry.selectedId = kAppId;
        ports.tokens->records.insert(kAppId, server.signIn());
        OSTRELHttpRequests::clearClientsForTests();
        savedLimits = HttpTimeLimits::current();
    }
    void TearDown() override
    {
        OSTRELHttpRequests::clearClientsForTests();
        HttpTimeLimits::current() = savedLimits;
        Clock::setInstance(nullptr);
    }

    QString url(const QString& path) const { return server.baseUrl() + path; }

    // Starts the calls together and waits for all of them.
    QList<std::optional<PlainResponse>> getAll(const QStringList& paths, bool* threw = nullptr,
                                               QList<QString>* innerIds = nullptr)
    {
        std::vector<QCoro::Task<std::optional<PlainResponse>>> tasks;
        for (const QString& path : paths) {
            tasks.push_back(OSTRELHttpRequests::get(url(path)));
        }
        QList<std::optional<PlainResponse>> results;
        for (auto& task : tasks) {
            try {
                results.append(runTask(std::move(task)));
            } catch (const HttpRequestError& error) {
                if (threw) {
                    *threw = true;
                }
                const auto* inner = error.innerAs<OstrelReauthRequiredException>();
                if (innerIds && inner) {
                    innerIds->append(inner->applicationId());
                }
                results.append(std::nullopt);
            }
        }
        return results;
    }

    static QStringList settingsPaths(int n)
    {
        QStringList paths;
        for (int i = 0; i < n; ++i) {
            paths.append(QStringLiteral("/api/data-source-settings?completeInfo=%1").arg(i));
        }
        return paths;
    }

    FakeServer server;
    HttpPortsScope ports;
    HttpTimeLimits savedLimits;
};

TEST_F(ServerRequestsTest, FiveRequestsMeetingExpiredTokenCauseOneRefreshAndAreRetried)
{
    server.tokens().expireAccessTokens();
    const QString oldToken = QString::fromStdString(ports.tokens->records[kAppId]["accessToken"].get<std::string>());

    const auto results = getAll(settingsPaths(5));

    EXPECT_EQ(server.count("POST", "/api/connect/token"), 1);
    ASSERT_EQ(results.size(), 5);
    for (const auto& r : results) {
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 200);
    }
    // Five refused with the old token, five retried with the new one.
    const QString newToken = QString::fromStdString(ports.tokens->records[kAppId]["accessToken"].get<std::string>());
    EXPECT_NE(newToken, oldToken);
    int withOld = 0;
    int withNew = 0;
    for (const auto& e : server.entries("GET", "/api/data-source-settings")) {
        const QString auth = e.header("Authorization").value_or(QString());
        withOld += auth == "Bearer " + oldToken;
        withNew += auth == "Bearer " + newToken;
    }
    EXPECT_EQ(withOld, 5);
    EXPECT_EQ(withNew, 5);
    // The refresh posted the server's grant form.
    const JournalEntry refresh = server.entries("POST", "/api/connect/token").first();
    EXPECT_EQ(refresh.formValue("grant_type"), "refresh_token");
    EXPECT_EQ(refresh.formValue("client_id"), "atelion");
    EXPECT_EQ(refresh.formValue("clientApp"), "Atelion");
    EXPECT_EQ(refresh.formValue("scope"), "openid offline_access");
}

TEST_F(ServerRequestsTest, FailedRefreshFailsAllFiveOnceThenBacksOff)
{
    ManualClock clock(QDateTime::currentMSecsSinceEpoch());
    Clock::setInstance(&clock);
    ports.host.currentId = kAppId;
    server.tokens().expireAccessTokens();
    server.tokens().revokeRefreshTokens();

    bool threw = false;
    QList<QString> ids;
    const auto results = getAll(settingsPaths(5), &threw, &ids);
    EXPECT_TRUE(threw);
    EXPECT_EQ(ids, QList<QString>(5, kAppId));
    EXPECT_EQ(server.count("POST", "/api/connect/token"), 1);
    EXPECT_EQ(server.count("GET", "/api/data-source-settings"), 5);
    EXPECT_EQ(ports.host.disconnectedCalls, QList<bool>{true});

    // Within the back-off a 401 fails at once, without a refresh.
    ids.clear();
    getAll({"/api/data-source-settings?again=1"}, nullptr, &ids);
    EXPECT_EQ(ids, QList<QString>{kAppId});
    EXPECT_EQ(server.count("POST", "/api/connect/token"), 1);

    // After it, a 401 starts a new refresh, which now succeeds.
    ports.tokens->records.insert(kAppId, server.signIn());
    server.tokens().expireAccessTokens();
    clock.advanceMs(5'001);
    const auto later = getAll({"/api/data-source-settings?again=2"});
    EXPECT_EQ(server.count("POST", "/api/connect/token"), 2);
    ASSERT_TRUE(later.first());
    EXPECT_EQ(later.first()->status, 200);
    EXPECT_EQ(ports.host.disconnectedCalls, (QList<bool>{true, false}));
}

TEST_F(ServerRequestsTest, UnauthorizedOnceIsRefreshedAndA401AfterRefreshIsPlain)
{
    server.setOverride("GET", "/api/security/repositories", FakeOverride::unauthorized());
    auto ok = runTask(OSTRELHttpRequests::get(url("/api/security/repositories")));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->status, 200);
    EXPECT_EQ(server.count("POST", "/api/connect/token"), 1);

    // A route that always refuses: one refresh, then the plain 401 (none, no re-auth error).
    server.setOverride("GET", "/api/security/repositories", FakeOverride::answer(401));
    std::optional<PlainResponse> refused;
    ASSERT_NO_THROW(refused = runTask(OSTRELHttpRequests::get(url("/api/security/repositories"))));
    EXPECT_FALSE(refused);
    EXPECT_EQ(server.count("POST", "/api/connect/token"), 2);
}

TEST_F(ServerRequestsTest, IdenticalGetsInFlightShareOneRequest)
{
    server.setOverride("GET", "/api/security/repositories", FakeOverride::delay(100));
    struct Case {
        HttpHeaders first;
        HttpHeaders second;
        int expectedRequests;
    };
    const QList<Case> cases = {
        {{{"Accept", "application/json"}}, {{"accept", "application/json"}}, 1},
        {{{"Accept", "application/json"}}, {{"Accept", "*/*"}}, 2},
        {{}, {}, 1},
    };
    for (const auto& c : cases) {
        server.clearJournal();
        auto a = OSTRELHttpRequests::get(url("/api/security/repositories"), c.first);
        auto b = OSTRELHttpRequests::get(url("/api/security/repositories"), c.second);
        auto ra = QCoro::waitFor(std::move(a));
        auto rb = QCoro::waitFor(std::move(b));
        EXPECT_EQ(server.count("GET", "/api/security/repositories"), c.expectedRequests);
        ASSERT_TRUE(ra && rb);
        EXPECT_EQ(ra->body, rb->body);
    }
    // Different addresses never share; a GET after completion starts anew.
    server.clearJournal();
    auto a = OSTRELHttpRequests::get(url("/api/security/repositories"));
    auto b = OSTRELHttpRequests::get(url("/api/security/repositories?x=1"));
    QCoro::waitFor(std::move(a));
    QCoro::waitFor(std::move(b));
    runTask(OSTRELHttpRequests::get(url("/api/security/repositories")));
    EXPECT_EQ(server.count("GET", "/api/security/repositories"), 3);
}

TEST_F(ServerRequestsTest, CancellableGetIsNeverSharedAndCancelAnswersNone)
{
    server.setOverride("GET", "/api/security/repositories", FakeOverride::delay(300));
    auto token = std::make_shared<HttpCancelToken>();
    auto shared = OSTRELHttpRequests::get(url("/api/security/repositories"));
    auto cancellable = OSTRELHttpRequests::get(url("/api/security/repositories"), {}, std::nullopt, true, token);
    QTimer::singleShot(50, token.get(), &HttpCancelToken::cancel);
    EXPECT_FALSE(QCoro::waitFor(std::move(cancellable)));
    EXPECT_TRUE(QCoro::waitFor(std::move(shared)));
    EXPECT_EQ(server.count("GET", "/api/security/repositories"), 2);
}

TEST_F(ServerRequestsTest, TimeLimitAnswers504WithoutWaitingForTheServer)
{
    HttpTimeLimits::current().serverCallMs = 150;
    HttpTimeLimits::current().serverPostMs = 150;
    server.setOverride("GET", "/api/security/repositories", FakeOverride::delay(600));
    auto slow = runTask(OSTRELHttpRequests::get(url("/api/security/repositories")));
    ASSERT_TRUE(slow);
    EXPECT_EQ(slow->status, 504);
    EXPECT_TRUE(slow->body.isEmpty());
    EXPECT_TRUE(slow->headers.isEmpty());

    server.setOverride("POST", "/api/vaults", FakeOverride::answer(200, std::nullopt, 600));
    auto post = runTask(OSTRELHttpRequests::post(url("/api/vaults"), "{}"));
    ASSERT_TRUE(post);
    EXPECT_EQ(post->status, 504);
    // The late requests run on by themselves; let their answers come, or their frames
    // are still waiting (and reported as leaked) when the test program exits.
    QTest::qWait(800);
}

TEST_F(ServerRequestsTest, RefusedStatusesPerOperation)
{
    // get: none; post: the record itself; head (every status accepted): the record.
    EXPECT_FALSE(runTask(OSTRELHttpRequests::get(url("/api/nothing-here"))));
    auto post = runTask(OSTRELHttpRequests::post(url("/api/nothing-here"), "{}"));
    ASSERT_TRUE(post);
    EXPECT_EQ(post->status, 404);
    EXPECT_EQ(server.journal().last().header("content-type"), QString("application/json"));
    auto head = runTask(OSTRELHttpRequests::head(url("/missing")));
    ASSERT_TRUE(head);
    EXPECT_EQ(head->status, 404);
    EXPECT_FALSE(server.journal().last().header("Authorization")); // unauthenticated client
    // A connection failure is none, not a made-up status.
    EXPECT_FALSE(runTask(OSTRELHttpRequests::get("http://127.0.0.1:1/api/x")));
}

TEST_F(ServerRequestsTest, BodiesMethodsAndBytes)
{
    server.route("GET", "/api/image", [](const FakeHttpServer::RouteRequest&) {
        return FakeReply::text(QByteArray("\x89PNG\r\n\x1a\n\x00\xff", 10), 200, "image/png");
    });
    server.route("DELETE", "/api/items", [](const FakeHttpServer::RouteRequest&) { return FakeReply::json(Json{{"result", 1}}); });
    server.route("PATCH", "/api/items", [](const FakeHttpServer::RouteRequest&) { return FakeReply::json(Json{{"result", 1}}); });
    server.route("POST", "/api/upload", [](const FakeHttpServer::RouteRequest&) { return FakeReply::json(Json{{"result", 1}}); });

    auto image = runTask(OSTRELHttpRequests::get(url("/api/image"), {{"Accept", "image/png"}}));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->body, QByteArray("\x89PNG\r\n\x1a\n\x00\xff", 10));

    auto del = runTask(OSTRELHttpRequests::deleteRequest(url("/api/items"), "[\"a\",\"b\"]"));
    ASSERT_TRUE(del);
    EXPECT_EQ(server.journal().last().body, "[\"a\",\"b\"]");
    auto patch = runTask(OSTRELHttpRequests::patch(url("/api/items"), "{\"x\":1}", {{"content-type", "text/plain"}}));
    ASSERT_TRUE(patch);
    EXPECT_EQ(server.journal().last().header("Content-Type"), QString("text/plain"));
    EXPECT_TRUE(server.journal().last().header("Authorization")->startsWith("Bearer "));

    auto withoutFile = runTask(OSTRELHttpRequests::postMultipartRequest(url("/api/upload"), {}, {{"a", "1"}}));
    ASSERT_TRUE(withoutFile);
    EXPECT_FALSE(server.journal().last().body.contains("Attachment"));
    auto withFile = runTask(OSTRELHttpRequests::postMultipartRequest(url("/api/upload"), {}, {{"a", "1"}},
                                                                     OSTRELHttpRequests::FilePart{"hello", "h.txt"}));
    ASSERT_TRUE(withFile);
    EXPECT_TRUE(server.journal().last().body.contains("name=\"Attachment\"; filename=\"h.txt\""));
}

TEST_F(ServerRequestsTest, OneCachedClientPerApplicationUntilInvalidated)
{
    auto first = runTask(OSTRELHttpRequests::getHttpClient());
    auto second = runTask(OSTRELHttpRequests::getHttpClient());
    EXPECT_EQ(first, second);
    OSTRELHttpRequests::invalidateHttpClient(kAppId);
    EXPECT_FALSE(OSTRELHttpRequests::hasCachedClient(kAppId));
    EXPECT_NE(runTask(OSTRELHttpRequests::getHttpClient()), first);
    // Without an application: a fresh unauthenticated client every time.
    ports.registry.servers.clear();
    OSTRELHttpRequests::clearClientsForTests();
    EXPECT_NE(runTask(OSTRELHttpRequests::getHttpClient()), runTask(OSTRELHttpRequests::getHttpClient()));
}

} // namespace
