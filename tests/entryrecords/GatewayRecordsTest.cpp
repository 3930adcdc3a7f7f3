// The web-based session records: what the session view receives, and that the secrets
// it carries never show in a text form.
#include "models/RecordRules.h"
#include "models/gateway/GatewayRecords.h"

#include "models/JsonKeys.h"

#include <gtest/gtest.h>

using namespace models;

namespace {

DecryptedGateway gatewayAt(const char* host)
{
    DecryptedGateway gateway;
    gateway.gateway.setId(QStringLiteral("gw-1"));
    gateway.details.setHost(QString::fromLatin1(host));
    gateway.details.setKdcServerUrl(QStringLiteral("https://kdc.example/KdcProxy"));
    return gateway;
}

} // namespace

TEST(WebClientSessionConfig, WritesItsTwentyTwoKeysWithTheTwoUnsetOnesAlwaysNull)
{
    WebClientSessionConfig config = WebClientSessionConfig::create(QStringLiteral("vault"), nullptr, ScreenSize::R1920x1080);
    config.setRecordingTokenContainer(Json::object({{"t", 1}}));
    const DecryptedGateway gateway = gatewayAt("https://gw.example");
    config.updateGatewayDetails(&gateway, QStringLiteral("s-1"), QStringLiteral("tok"));
    const Json json = config.toJson();
    EXPECT_EQ(keysOf(json),
              (std::vector<std::string>{"vaultId", "hostname", "port", "desktopSize", "entryId", "connectionId",
                                        "connectionType", "connectionName", "sessionId", "gatewayId", "gatewayUrl",
                                        "kdcProxyUrl", "token", "recordingTokenContainer", "username", "password",
                                        "privateKey", "passphrase", "safePassword", "domain", "customWidth",
                                        "customHeight"}));
    EXPECT_TRUE(json["recordingTokenContainer"].is_null());
    EXPECT_TRUE(json["connectionType"].is_null());
    EXPECT_EQ(json["desktopSize"].dump(), R"({"height":1080,"width":1920})");
    EXPECT_EQ(json["gatewayId"], "gw-1");
    EXPECT_EQ(json["gatewayUrl"], "https://gw.example");
    EXPECT_EQ(json["kdcProxyUrl"], "https://kdc.example/KdcProxy");
    // Reading never takes a connection type or a recording token back.
    Json withBoth = json;
    withBoth["connectionType"] = 3;
    withBoth["recordingTokenContainer"] = Json::object();
    EXPECT_TRUE(WebClientSessionConfig::fromJson(withBoth).toJson()["connectionType"].is_null());
    EXPECT_TRUE(WebClientSessionConfig::fromJson(withBoth).toJson()["recordingTokenContainer"].is_null());

    config.updateGatewayDetails(nullptr, std::nullopt, std::nullopt);
    EXPECT_FALSE(config.gatewayId().has_value());
    EXPECT_FALSE(config.gatewayUrl().has_value());
    EXPECT_FALSE(config.kdcProxyUrl().has_value());
}

TEST(WebClientSessionConfig, SensitiveDataKeepsAnEarlierKeyButClearsThePassword)
{
    WebClientSessionConfig config;
    config.updateSensitiveData(QStringLiteral("u"), QStringLiteral("d"), QStringLiteral("phrase"),
                               QStringLiteral("pw"), QStringLiteral("KEY"));
    config.updateSensitiveData(QStringLiteral("u2"), std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(config.username(), QStringLiteral("u2"));
    EXPECT_FALSE(config.domain().has_value());
    EXPECT_FALSE(config.password().has_value());
    EXPECT_EQ(config.privateKey(), QStringLiteral("KEY"));
    EXPECT_EQ(config.passphrase(), QStringLiteral("phrase"));
}

TEST(WebClientSessionConfig, TextFormNeverShowsTheSecrets)
{
    WebClientSessionConfig config;
    config.updateSensitiveData(QStringLiteral("alice"), std::nullopt, QStringLiteral("phrase-secret"),
                               QStringLiteral("pw-secret"), QStringLiteral("key-secret"));
    config.setToken(QStringLiteral("token-secret"));
    config.setSafePassword(QStringLiteral("safe-secret"));
    const QString text = recordTextForm(config);
    EXPECT_TRUE(text.contains(QStringLiteral("username: alice")));
    EXPECT_TRUE(text.contains(QStringLiteral("password: ***")));
    for (const char* secret : {"pw-secret", "key-secret", "phrase-secret", "token-secret", "safe-secret"})
        EXPECT_FALSE(text.contains(QString::fromLatin1(secret))) << secret;
}

TEST(WebClientSessionConfig, DesktopSizeOfScreenSizes)
{
    struct Case {
        std::optional<ScreenSize> size;
        int width, height; // 0: no size
    };
    const Case cases[] = {
        {ScreenSize::R1920x1080, 1920, 1080}, {ScreenSize::R640x480, 640, 480}, {ScreenSize::R3840x2400, 3840, 2400},
        {ScreenSize::FullScreen, 0, 0},       {ScreenSize::Custom, 0, 0},       {ScreenSize::CurrentWorkAreaSize, 0, 0},
        {std::nullopt, 0, 0},
    };
    for (const Case& c : cases) {
        const auto size = WebClientSessionConfig::getDesktopSize(c.size);
        ASSERT_EQ(size.has_value(), c.width != 0) << c.width;
        if (size) {
            EXPECT_EQ(size->width(), c.width);
            EXPECT_EQ(size->height(), c.height);
        }
    }
}

TEST(WebClientSessionConfig, GatewayWebSocketUrlChangesOnlyTheScheme)
{
    struct Case {
        const char* gateway; // null: unset
        const char* path;
        std::optional<QString> session;
        const char* expected;
    };
    const Case cases[] = {
        {"https://gw.example:7171", "/jet/fwd/tcp", QStringLiteral("abc"), "wss://gw.example:7171/jet/fwd/tcp/abc"},
        {"http://gw.example", "/jet/rdp", std::nullopt, "ws://gw.example/jet/rdp"},
        {"https://httpgw.example/base", "/jet/rdp", std::nullopt, "wss://httpgw.example/jet/rdp"},
        {"wss://httpgw.example", "/jet/rdp", std::nullopt, "wss://httpgw.example/jet/rdp"},
        {nullptr, "/jet/rdp", std::nullopt, "/jet/rdp"},
    };
    for (const Case& c : cases) {
        WebClientSessionConfig config;
        if (c.gateway)
            config.setGatewayUrl(QString::fromLatin1(c.gateway));
        EXPECT_EQ(config.getGatewayWebSocketUrl(QString::fromLatin1(c.path), c.session), QString::fromLatin1(c.expected))
            << (c.gateway ? c.gateway : "unset");
    }
}

TEST(GatewayRecords, SessionsAndTheirDecryptedForm)
{
    const GatewaySession session = GatewaySession::fromJson(Json::parse(R"({"id": "s", "metadata": {"status": 1.7}})"));
    EXPECT_EQ(session.hasGatewayRecording(), false);
    ASSERT_NE(session.metadata(), nullptr);
    EXPECT_EQ(session.metadata()->status(), 1);

    QuenduvarGatewaySession details;
    const DecryptedSession decrypted = DecryptedSession::create(QStringLiteral("s2"), Json::object({{"Name", "n"}}), details);
    const Json json = decrypted.toJson();
    EXPECT_EQ(keysOf(json), (std::vector<std::string>{"audit", "sessionData", "connectionData", "id", "metadata",
                                                      "hasGatewayRecording", "entryLogId", "sessionDetails",
                                                      "sessionConnection", "avatar"}));
    EXPECT_EQ(json["hasGatewayRecording"], false);
    EXPECT_EQ(json["sessionConnection"].dump(), R"({"Name":"n"})");
}
