#include "NegotiateProbe.h"

#include "fakes/FakeHttpServer.h"
#include "support/Async.h"
#include "support/XvfbDisplay.h"

#include "ProbeProcess.h"

#include <QTcpServer>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

FakeReply withHeaders(int status, QList<QPair<QByteArray, QByteArray>> headers)
{
    FakeReply reply = FakeReply::empty(status);
    reply.headers = std::move(headers);
    return reply;
}

// The TLS fake with the routes a sign-in address can answer with, and a probe that
// trusts its certificate.
struct Fixture {
    FakeHttpServer server;
    std::unique_ptr<NegotiateProbe> probe;

    explicit Fixture(NegotiateProbe::Settings settings = {})
    {
        EXPECT_TRUE(server.start(true));
        settings.trustedCaPem = server.certificate().toPem();
        probe = std::make_unique<NegotiateProbe>(settings);
        server.route(QStringLiteral("GET"), QStringLiteral("/signin"), [this](const auto&) {
            return withHeaders(302, {{"Location", location().toUtf8()}});
        });
        server.route(QStringLiteral("GET"), QStringLiteral("/done"), [](const auto&) { return FakeReply::empty(200); });
        server.route(QStringLiteral("GET"), QStringLiteral("/basic"), [](const auto&) {
            return withHeaders(401, {{"WWW-Authenticate", "Basic realm=\"sign-in\""}});
        });
        server.route(QStringLiteral("GET"), QStringLiteral("/plain"), [](const auto&) { return FakeReply::empty(200); });
    }
    QString url(const QString& path) const { return server.baseUrl() + path; }
    QString location() const { return url(QStringLiteral("/done?state=a%20b")); }

    Json call(const Json& args, const QString& method = QStringLiteral("negotiateGet"))
    {
        return runTask(probe->handle(method, args));
    }
    Json get(const QString& address) { return call(Json{{"url", address.toStdString()}}); }
    std::pair<QString, QString> error(const Json& args, const QString& method = QStringLiteral("negotiateGet"))
    {
        try {
            call(args, method);
        } catch (const MethodChannelError& e) {
            return {e.code(), e.message()};
        }
        return {QStringLiteral("no error"), {}};
    }
};

Json answered(int status, const std::string& location = "")
{
    return Json{{"statusCode", status}, {"location", location}};
}

Json failedWith(const char* code)
{
    return Json{{"error", code}};
}

} // namespace

TEST(NegotiateProbe, RedirectComesBackUnfollowedWithItsLocation)
{
    Fixture f;
    EXPECT_EQ(f.get(f.url(QStringLiteral("/signin"))), answered(302, f.location().toStdString()));
    EXPECT_EQ(f.server.count(QStringLiteral("GET"), QStringLiteral("/done")), 0) << "the Location is not requested";
    ASSERT_EQ(f.server.journal().size(), 1);
    const JournalEntry& request = f.server.journal().first();
    EXPECT_EQ(request.header(QStringLiteral("User-Agent")), QStringLiteral("QuenduvarPasswordManager"));
    EXPECT_FALSE(request.header(QStringLiteral("Authorization"))) << "no credentials before the host asks";
}

TEST(NegotiateProbe, ChallengesOtherThanNegotiateAreTheResultWithoutCredentials)
{
    Fixture f;
    EXPECT_EQ(f.get(f.url(QStringLiteral("/basic"))), answered(401));
    ASSERT_EQ(f.server.journal().size(), 1);
    EXPECT_FALSE(f.server.journal().first().header(QStringLiteral("Authorization")));
}

TEST(NegotiateProbe, TheQueryIsPartOfTheRequestedPath)
{
    Fixture f;
    EXPECT_EQ(f.get(f.url(QStringLiteral("/plain?a=1&b=%2F"))), answered(200));
    ASSERT_EQ(f.server.journal().size(), 1);
    EXPECT_EQ(f.server.journal().first().pathAndQuery(), QStringLiteral("/plain?a=1&b=%2F"));
}

TEST(NegotiateProbe, FailuresComeBackAsErrorCodes)
{
    Fixture f({.connectTimeoutMs = 10000, .answerTimeoutMs = 1000});
    NegotiateProbe systemTrust;
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString refused = QStringLiteral("https://127.0.0.1:%1/").arg(closed.serverPort());
    closed.close();
    f.server.setOverride(QStringLiteral("GET"), QStringLiteral("/dropped"), FakeOverride::drop());
    f.server.setOverride(QStringLiteral("GET"), QStringLiteral("/silent"), FakeOverride::answer(200, {}, 3000));

    EXPECT_EQ(runTask(systemTrust.handle(QStringLiteral("negotiateGet"),
                                         Json{{"url", f.url(QStringLiteral("/signin")).toStdString()}})),
              failedWith("send_failed"))
        << "a certificate nobody vouches for";
    struct Case {
        QString url;
        const char* error;
    };
    const Case cases[] = {
        {QStringLiteral("x"), "invalid_url"},
        {QStringLiteral("://"), "invalid_url"},
        {f.url(QStringLiteral("/signin")).replace(QStringLiteral("https:"), QStringLiteral("http:")), "invalid_url"},
        {QStringLiteral("ftp://127.0.0.1/"), "invalid_url"},
        {refused, "send_failed"},
        {f.url(QStringLiteral("/dropped")), "receive_failed"},
        {f.url(QStringLiteral("/silent")), "receive_failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url.toStdString());
        EXPECT_EQ(f.get(c.url), failedWith(c.error));
    }
    EXPECT_EQ(f.server.count(QStringLiteral("GET"), QStringLiteral("/signin")), 0)
        << "an untrusted certificate ends the attempt before the request";
}

TEST(NegotiateProbe, MalformedArgumentsAndOtherMethodsAreErrorReplies)
{
    Fixture f;
    using Error = std::pair<QString, QString>;
    const Error notMap{QStringLiteral("invalid_arguments"), QStringLiteral("Expected a map with a url entry.")};
    const Error noUrl{QStringLiteral("invalid_arguments"), QStringLiteral("Missing url.")};
    struct Case {
        const char* name;
        Json args;
        QString method;
        Error expected;
    };
    const Case cases[] = {
        {"string", "https://example.org/", QStringLiteral("negotiateGet"), notMap},
        {"null", nullptr, QStringLiteral("negotiateGet"), notMap},
        {"list", Json::array({"https://example.org/"}), QStringLiteral("negotiateGet"), notMap},
        {"empty map", Json::object(), QStringLiteral("negotiateGet"), noUrl},
        {"empty url", Json{{"url", ""}}, QStringLiteral("negotiateGet"), noUrl},
        {"url a number", Json{{"url", 5}}, QStringLiteral("negotiateGet"), noUrl},
        {"other method", Json{{"url", "https://example.org/"}}, QStringLiteral("negotiateget"),
         {QStringLiteral("notImplemented"), QStringLiteral("negotiateget")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(f.error(c.args, c.method), c.expected);
    }
    EXPECT_TRUE(f.server.journal().isEmpty());
}

TEST(NegotiateProbe, TheUiThreadKeepsRunningWhileTheServerTakesItsTime)
{
    Fixture f;
    f.server.setOverride(QStringLiteral("GET"), QStringLiteral("/slow"), FakeOverride::answer(302, {}, 3000));
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(100);
    EXPECT_EQ(f.get(f.url(QStringLiteral("/slow"))), answered(302));
    EXPECT_GE(ticks, 20) << "the timer stood still during the request";
}

TEST(NegotiateProbe, TheProgramAnswersOnItsWindowsAuthChannel)
{
    XvfbDisplay display;
    SKIP_WITHOUT_DISPLAY(display);
    Probe program(display.environment(), {QStringLiteral("application")});
    ASSERT_TRUE(program.next("ready")) << program.errors().toStdString();
    const auto call = [&](const Json& args) {
        program.send(QByteArray::fromStdString(
            Json{{"call", "negotiateGet"}, {"channel", "windows_auth"}, {"args", args}}.dump()));
        return program.next().value_or(Json());
    };
    EXPECT_EQ(call(Json{{"url", "http://127.0.0.1/"}}),
              (Json{{"event", "reply"}, {"method", "negotiateGet"}, {"result", {{"error", "invalid_url"}}}}));
    EXPECT_EQ(call(Json{{"url", ""}}), (Json{{"event", "error"}, {"method", "negotiateGet"},
                                             {"code", "invalid_arguments"}, {"message", "Missing url."}}));
}
