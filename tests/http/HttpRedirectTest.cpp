#include "fakes/FakeHttpServer.h"
#include "http/HttpClient.h"
#include "support/Async.h"

#include <gtest/gtest.h>

namespace {

FakeReply redirectTo(int status, const QString& location)
{
    FakeReply reply = FakeReply::text("", status, "text/plain");
    reply.headers.append({"Location", location.toUtf8()});
    return reply;
}

// Two origins: the one the client talks to, and another one it is sent to.
class HttpRedirectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.start());
        ASSERT_TRUE(elsewhere.start());
        const auto ok = [](const FakeHttpServer::RouteRequest&) { return FakeReply::json(Json::object()); };
        for (const char* method : {"GET", "POST", "PUT"}) {
            elsewhere.route(method, "/landing", ok);
            home.route(method, "/landing", ok);
        }
        for (int status : {301, 302, 303, 307, 308}) {
            for (const char* method : {"GET", "POST"}) {
                home.route(method, QStringLiteral("/away/%1").arg(status), [this, status](const FakeHttpServer::RouteRequest&) {
                    return redirectTo(status, elsewhere.baseUrl() + "/landing");
                });
                home.route(method, QStringLiteral("/near/%1").arg(status), [status](const FakeHttpServer::RouteRequest&) {
                    return redirectTo(status, "/landing");
                });
            }
        }
    }

    HttpRequest credentialed(const QByteArray& method, const QString& path, const QByteArray& body = {})
    {
        HttpRequest request;
        request.method = method;
        request.url = home.baseUrl() + path;
        request.body = body;
        request.headers.set("Authorization", "Bearer SEKRIT-access");
        request.headers.set("X-OSTREL-Authorization", "SEKRIT-server");
        request.headers.set("X-OSTREL-ProviderToken", "SEKRIT-provider");
        request.headers.set("varnex-hash", "SEKRIT-hash");
        request.headers.set("Cookie", "session=SEKRIT-cookie");
        request.headers.set("Accept", "application/json");
        if (!body.isEmpty()) {
            request.headers.set("Content-Type", "application/x-www-form-urlencoded");
        }
        return request;
    }

    std::shared_ptr<HttpClient> client = HttpClient::create({QString(), 5000, 5000, true, &HttpClient::accept2xx});
    FakeHttpServer home;
    FakeHttpServer elsewhere;
};

bool carriesASecret(const JournalEntry& entry)
{
    for (const auto& [name, value] : entry.headers) {
        if (value.contains("SEKRIT")) {
            return true;
        }
    }
    return entry.body.contains("SEKRIT");
}

} // namespace

TEST_F(HttpRedirectTest, AnotherOriginGetsNeitherCredentialsNorABody)
{
    struct Case {
        QByteArray method;
        int status;
        bool followed;      // a request with a body is refused rather than stripped
        QString landingMethod;
    };
    const QList<Case> cases = {
        {"GET", 301, true, "GET"},   {"GET", 302, true, "GET"},   {"GET", 303, true, "GET"},
        {"GET", 307, true, "GET"},   {"GET", 308, true, "GET"},   {"POST", 301, true, "GET"},
        {"POST", 302, true, "GET"},  {"POST", 303, true, "GET"},  {"POST", 307, false, {}},
        {"POST", 308, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method.toStdString() + " " + std::to_string(c.status));
        elsewhere.clearJournal();
        const QByteArray body = c.method == "POST" ? QByteArray("grant_type=refresh_token&refresh_token=SEKRIT-refresh") : QByteArray();
        const HttpOutcome outcome = runTask(client->send(credentialed(c.method, QStringLiteral("/away/%1").arg(c.status), body)));
        EXPECT_EQ(outcome.ok(), c.followed);
        if (!c.followed) {
            EXPECT_TRUE(elsewhere.journal().isEmpty());
            EXPECT_FALSE(outcome.error->toString().contains(QLatin1String("SEKRIT")));
            continue;
        }
        ASSERT_EQ(elsewhere.journal().size(), 1);
        const JournalEntry& seen = elsewhere.journal().first();
        EXPECT_EQ(seen.method, c.landingMethod);
        EXPECT_FALSE(carriesASecret(seen));
        EXPECT_FALSE(seen.header("Authorization").has_value());
        EXPECT_TRUE(seen.body.isEmpty());
        EXPECT_EQ(seen.header("Accept"), QString("application/json"));
        EXPECT_EQ(outcome.response->finalUrl, QUrl(elsewhere.baseUrl() + "/landing"));
    }
}

TEST_F(HttpRedirectTest, TheSameOriginKeepsHeadersAndBodiesAsTheStatusSays)
{
    struct Case {
        QByteArray method;
        int status;
        QString landingMethod;
        bool keepsBody;
    };
    const QList<Case> cases = {
        {"GET", 302, "GET", false},  {"POST", 302, "GET", false}, {"POST", 303, "GET", false},
        {"POST", 307, "POST", true}, {"POST", 308, "POST", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.method.toStdString() + " " + std::to_string(c.status));
        home.clearJournal();
        const QByteArray body = c.method == "POST" ? QByteArray("a=1") : QByteArray();
        const HttpOutcome outcome = runTask(client->send(credentialed(c.method, QStringLiteral("/near/%1").arg(c.status), body)));
        ASSERT_TRUE(outcome.ok());
        ASSERT_EQ(home.journal().size(), 2);
        const JournalEntry& seen = home.journal().last();
        EXPECT_EQ(seen.path, "/landing");
        EXPECT_EQ(seen.method, c.landingMethod);
        EXPECT_EQ(seen.header("Authorization"), QString("Bearer SEKRIT-access"));
        EXPECT_EQ(seen.body, c.keepsBody ? body : QByteArray());
    }
}

TEST_F(HttpRedirectTest, LoopsEndAndRedirectsAreNotFollowedWhenTurnedOff)
{
    home.route("GET", "/loop", [](const FakeHttpServer::RouteRequest&) { return redirectTo(302, "/loop"); });
    const HttpOutcome looped = runTask(client->send(credentialed("GET", "/loop")));
    ASSERT_FALSE(looped.ok());
    EXPECT_TRUE(looped.error->toString().contains(QLatin1String("too many redirects")));
    EXPECT_EQ(home.count("GET", "/loop"), 11);

    auto manual = HttpClient::create({QString(), 5000, 5000, false, &HttpClient::acceptAll});
    const HttpOutcome kept = runTask(manual->send(credentialed("GET", "/away/302")));
    ASSERT_TRUE(kept.ok());
    EXPECT_EQ(kept.response->status, 302);
    EXPECT_TRUE(elsewhere.journal().isEmpty());
}
