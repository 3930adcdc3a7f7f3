#include "HttpTestDoubles.h"
#include "core/Clock.h"
#include "fakes/FakeServer.h"
#include "http/TokenRefreshHelper.h"
#include "support/Async.h"

#include <gtest/gtest.h>

namespace {

class TokenRefreshHelperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.start());
        ports.registry.servers = {ServerAppInfo{"7", server.baseUrl() + "/base", "2025.3.0.0"}};
        server.route("POST", "/base/api/connect/token", [this](const FakeHttpServer::RouteRequest& r) {
            if (r.entry.formValue("refresh_token") != "refresh-1") {
                return FakeReply::json(Json{{"error", "invalid_grant"}}, 400);
            }
            return answer;
        });
        answer = FakeReply::json(Json{{"access_token", "new-access"}});
        ports.tokens->records.insert(
            "7", Json{{"accessToken", "old"}, {"refreshToken", "refresh-1"}, {"idToken", "id-1"}, {"companyKey", "ck"}});
    }

    FakeServer server;
    HttpPortsScope ports;
    FakeReply answer;
};

TEST_F(TokenRefreshHelperTest, ConcurrentCallsForOneRecordSendOnePost)
{
    TokenRefreshHelper helper(ports.tokens);
    server.setOverride("POST", "/base/api/connect/token", FakeOverride::delay(100));
    auto a = helper.refreshTokenForApplication("7");
    auto b = helper.refreshTokenForApplication("007"); // leading zeros: the same id
    EXPECT_TRUE(QCoro::waitFor(std::move(a)));
    EXPECT_TRUE(QCoro::waitFor(std::move(b)));
    EXPECT_EQ(server.count("POST", "/base/api/connect/token"), 1);
    // Without a new refresh token or id token, the old ones stay; other members survive.
    const Json& record = ports.tokens->records["7"];
    EXPECT_EQ(record["accessToken"], "new-access");
    EXPECT_EQ(record["refreshToken"], "refresh-1");
    EXPECT_EQ(record["idToken"], "id-1");
    EXPECT_EQ(record["companyKey"], "ck");
    // After completion a new call starts a new refresh.
    EXPECT_TRUE(runTask(helper.refreshTokenForApplication("7")));
    EXPECT_EQ(server.count("POST", "/base/api/connect/token"), 2);
}

TEST_F(TokenRefreshHelperTest, OnlyStatus200WithAnAccessTokenCounts)
{
    TokenRefreshHelper helper(ports.tokens);
    struct Case {
        FakeReply reply;
        bool refreshed;
    };
    const QList<Case> cases = {
        {FakeReply::json(Json{{"access_token", "a"}}, 201), false},
        {FakeReply::json(Json{{"token_type", "Bearer"}}), false},
        {FakeReply::empty(200), false},
        {FakeReply::json(Json{{"error", "invalid_grant"}}, 400), false},
        {FakeReply::json(Json{{"access_token", "a"}, {"refresh_token", "r2"}}), true},
    };
    for (const auto& c : cases) {
        answer = c.reply;
        const Json before = ports.tokens->records["7"];
        EXPECT_EQ(runTask(helper.refreshTokenForApplication("7")), c.refreshed);
        if (!c.refreshed) {
            EXPECT_EQ(ports.tokens->records["7"], before); // a refused refresh changes nothing
        }
    }
    EXPECT_EQ(ports.tokens->records["7"]["refreshToken"], "r2");
}

TEST_F(TokenRefreshHelperTest, ServerEndpointAndFailuresWithoutARequest)
{
    TokenRefreshHelper helper(ports.tokens);
    EXPECT_TRUE(runTask(helper.refreshTokenForApplication("7")));
    const JournalEntry post = server.entries("POST", "/base/api/connect/token").first();
    EXPECT_EQ(post.header("Content-Type"), QString("application/x-www-form-urlencoded"));
    EXPECT_EQ(post.formValue("clientVersion"), "2025.3.0.0");
    EXPECT_EQ(post.formValue("platform"), "Default");

    server.clearJournal();
    EXPECT_FALSE(runTask(helper.refreshTokenForApplication("unknown")));
    ports.tokens->records.insert("7", Json{{"accessToken", "x"}});
    EXPECT_FALSE(runTask(helper.refreshTokenForApplication("7"))); // no refresh token
    EXPECT_FALSE(runTask(helper.refreshTokenForApplication("quenduvar_account.nobody")));
    EXPECT_TRUE(server.journal().isEmpty());
}

TEST_F(TokenRefreshHelperTest, AccountWithExpiredDebugRefreshTokenSendsNothing)
{
    ports.registry.accounts = {AccountInfo{"acc", "someone@example.test", 0}};
    ports.tokens->records.insert("quenduvar_account.acc",
                                 Json{{"refreshToken", "r"}, {"debugRefreshTokenExpiry", "2020-01-01T00:00:00.000"}});
    ports.setSetting("oidc_url", QStringLiteral("127.0.0.1:%1").arg(server.port()));
    TokenRefreshHelper helper(ports.tokens);
    EXPECT_FALSE(runTask(helper.refreshTokenForApplication("quenduvar_account.acc")));
    EXPECT_TRUE(server.journal().isEmpty());
}

TEST(TokenRefreshHelperCleanUrl, JoinsWithOneSlash)
{
    EXPECT_EQ(TokenRefreshHelper::cleanUrl("https://h/x", "api/connect/token")->toString(), "https://h/x/api/connect/token");
    EXPECT_EQ(TokenRefreshHelper::cleanUrl("https://h/x/", "api/connect/token")->toString(), "https://h/x/api/connect/token");
    EXPECT_EQ(TokenRefreshHelper::cleanUrl("", "api/connect/token")->toString(), "/api/connect/token");
}

} // namespace
