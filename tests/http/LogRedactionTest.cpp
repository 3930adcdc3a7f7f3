#include "HttpTestDoubles.h"
#include "fakes/FakeServer.h"
#include "http/LogRedaction.h"
#include "http/TokenRefreshHelper.h"
#include "support/Async.h"
#include "support/LogFile.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

namespace {

// Every credential below carries this mark; none may reach the log.
constexpr const char* kMark = "SEKRIT";

// Token answers and failure bodies a hostile or broken identity service could send.
struct Answer {
    const char* name;
    FakeReply reply;
};

QList<Answer> hostileAnswers()
{
    return {
        {"stray brace after a token answer",
         FakeReply::text("{\"access_token\":\"SEKRIT-a1\",\"refresh_token\":\"SEKRIT-r1\"}}", 200, "application/json")},
        {"unterminated answer", FakeReply::text("{\"access_token\":\"SEKRIT-a2", 200, "application/json")},
        {"control character inside a token",
         FakeReply::text("{\"access_token\":\"SEKRIT\x01-a3\"}", 200, "application/json")},
        {"bare token text", FakeReply::text("\"SEKRIT-a4\"", 200, "application/json")},
        {"form body on a refusal",
         FakeReply::text("access_token=SEKRIT-a5&refresh_token=SEKRIT-r5&token_type=Bearer", 400,
                         "application/x-www-form-urlencoded")},
        {"form body without its type", FakeReply::text("refresh_token=SEKRIT-r6&expires_in=3600", 500, "text/plain")},
        {"JSON followed by text",
         FakeReply::text("{\"refresh_token\":\"SEKRIT-r7\"} <html>oops</html>", 500, "text/html")},
        {"credential names of the sign-in routes",
         FakeReply::json(Json{{"error", "invalid_grant"},
                              {"id_token", "SEKRIT-i8"},
                              {"code", "SEKRIT-c8"},
                              {"device_code", "SEKRIT-d8"},
                              {"user_code", "SEKRIT-u8"},
                              {"assertion", "SEKRIT-s8"},
                              {"client_assertion", "SEKRIT-s8b"},
                              {"client_secret", "SEKRIT-cs8"},
                              {"pin", "SEKRIT-p8"},
                              {"nested", Json::array({Json{{"mfaToken", "SEKRIT-m8"}, {"passcode", "SEKRIT-pc8"}}})}},
                         400)},
        {"plain text", FakeReply::text("Bearer SEKRIT-b9 was refused", 500, "text/plain")},
    };
}

} // namespace

TEST(HttpLogRedaction, HostileTokenAnswersLeaveNoCredentialInTheLog)
{
    TempHome home;
    LogHelper::dispose();
    LogHelper::setAdvancedLoggingSource([] { return true; });
    FakeServer server;
    ASSERT_TRUE(server.start());
    HttpPortsScope ports;
    ports.registry.servers = {ServerAppInfo{"7", server.baseUrl() + "/base", "2025.3.0.0"}};
    FakeReply answer;
    server.route("POST", "/base/api/connect/token", [&answer](const FakeHttpServer::RouteRequest&) { return answer; });
    TokenRefreshHelper helper(ports.tokens);

    for (const Answer& a : hostileAnswers()) {
        ports.tokens->records.insert("7", Json{{"accessToken", "old"}, {"refreshToken", "SEKRIT-stored"}});
        answer = a.reply;
        EXPECT_FALSE(runTask(helper.refreshTokenForApplication("7"))) << a.name;
        const QString log = readLogFile();
        EXPECT_FALSE(log.contains(QLatin1String(kMark))) << a.name << "\n" << log.toStdString();
        // A refused or broken answer leaves the stored tokens as they were.
        EXPECT_EQ(ports.tokens->records["7"]["refreshToken"], "SEKRIT-stored") << a.name;
    }
    const QString log = readLogFile();
    EXPECT_TRUE(log.contains(QLatin1String("malformed answer"))) << log.toStdString();
    LogHelper::setAdvancedLoggingSource(nullptr);
    LogHelper::dispose();
}

TEST(HttpLogRedaction, BodiesAreRedactedOrOnlyDescribed)
{
    struct Case {
        QByteArray body;
        QString contentType;
        QString expected;
    };
    const QList<Case> cases = {
        // JSON objects and arrays keep their shape and their harmless members.
        {"{\"error\":\"invalid_grant\",\"refresh_token\":\"t\",\"errorCode\":5}", "application/json",
         "{\"error\":\"invalid_grant\",\"refresh_token\":\"***\",\"errorCode\":5}"},
        {"[{\"access_token\":\"t\",\"x\":null}]", "", "[{\"access_token\":\"***\",\"x\":null}]"},
        // Names that merely contain a short credential word are not credentials.
        {"{\"mapping\":1,\"keyboard\":\"de\"}", "", "{\"mapping\":1,\"keyboard\":\"de\"}"},
        // Form bodies are redacted field by field, with or without their type.
        {"grant_type=refresh_token&refresh_token=abc&client_id=atelion", "application/x-www-form-urlencoded",
         "grant_type=refresh_token&refresh_token=***&client_id=atelion"},
        {"code=abc&state=xyz", "", "code=***&state=xyz"},
        // Whatever else: length and type only.
        {"{\"access_token\":\"t\"", "application/json", "[body not shown: 19 bytes, application/json]"},
        {"\"just-a-token\"", "", "[body not shown: 14 bytes]"},
        {"oops <b>t</b>", "text/html", "[body not shown: 13 bytes, text/html]"},
        {"", "", "[empty body]"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(bodyForLog(c.body, c.contentType).toStdString(), c.expected.toStdString());
    }
}

TEST(HttpLogRedaction, TooDeepBodiesAreDescribedNotWalked)
{
    const QByteArray deep = QByteArray(100'000, '[') + QByteArray(100'000, ']');
    EXPECT_EQ(bodyForLog(deep, QStringLiteral("application/json")),
              QStringLiteral("[body not shown: 200000 bytes, application/json]"));
}

TEST(HttpLogRedaction, LibraryErrorTextsNeverReachALogLine)
{
    try {
        const Json parsed = Json::parse(std::string("{\"refresh_token\":\"SEKRIT-x"));
        ADD_FAILURE() << parsed.dump();
        FAIL() << "the text is malformed";
    } catch (const std::exception& e) {
        ASSERT_TRUE(QString::fromUtf8(e.what()).contains(QLatin1String(kMark))); // what the library would say
        EXPECT_EQ(errorTextForLog(e), QStringLiteral("malformed answer"));
    }
    EXPECT_EQ(errorTextForLog(std::runtime_error("Invalid token")), QStringLiteral("Invalid token"));
}
