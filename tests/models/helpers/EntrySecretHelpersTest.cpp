#include "models/OstrelPasswordListHelper.h"
#include "models/SshGatewaySecretsHelper.h"

#include "support/Async.h"

#include <gtest/gtest.h>

using namespace models;

namespace {

// A protected value as the entry form writes it, around a clear text.
QString wrap(const QString& clear)
{
    Json envelope = {{"Data", clear.toStdString()}, {"Type", 1}};
    return QString::fromStdString(envelope.dump());
}

SshGatewaySecretsHelper::Decrypt decryptor(int* calls = nullptr)
{
    return [calls](QString value) -> QCoro::Task<std::optional<QString>> {
        if (calls)
            ++*calls;
        const Json envelope = Json::parse(value.toStdString(), nullptr, false);
        if (!envelope.is_object() || !envelope.contains("Data") || !envelope["Data"].is_string())
            co_return std::nullopt;
        const std::string data = envelope["Data"].get<std::string>();
        if (data == "broken")
            co_return std::nullopt;
        co_return QString::fromStdString(data);
    };
}

SshGatewaySecretsHelper::Protect protector()
{
    return [](QString clear) -> QCoro::Task<QString> { co_return wrap(clear); };
}

} // namespace

TEST(OstrelPasswordListHelper, MovesResolvedSecretsToPlainFields)
{
    Json items = Json::parse(R"([
        {"SafePassword": "abc", "Password": "", "SafeOTPKey": "k",
         "OTPRecoveryCodes": [{"SafeCode": "r1"}, null, {"SafeCode": "", "Code": "old"}],
         "CustomProperties": [{"SafeValue": "v1"}]},
        {"SafePassword": "", "Password": "plain"},
        null
    ])");
    OstrelPasswordListHelper::moveResolvedSecretsToPlainFields(&items);
    EXPECT_EQ(items[0]["Password"], "abc");
    EXPECT_TRUE(items[0]["SafePassword"].is_null());
    EXPECT_EQ(items[0]["OTPKey"], "k");
    EXPECT_TRUE(items[0]["SafeOTPKey"].is_null());
    EXPECT_EQ(items[0]["OTPRecoveryCodes"][0]["Code"], "r1");
    EXPECT_EQ(items[0]["OTPRecoveryCodes"][2]["Code"], "old"); // an empty resolved value never overwrites
    EXPECT_TRUE(items[0]["OTPRecoveryCodes"][2]["SafeCode"].is_null());
    EXPECT_EQ(items[0]["CustomProperties"][0]["Value"], "v1");
    EXPECT_EQ(items[1]["Password"], "plain");
    EXPECT_TRUE(items[1]["SafePassword"].is_null());
    OstrelPasswordListHelper::moveResolvedSecretsToPlainFields(nullptr);
}

TEST(OstrelPasswordListHelper, MaskedSecretsAnywhereForbidEditing)
{
    const std::pair<const char*, bool> cases[] = {
        {R"([{"Password": "x"}])", false},
        {R"([{"SafePassword": "[#XX#]"}])", true},
        {R"([{"OTPKey": "[#XX#]"}])", true},
        {R"([{"OTPRecoveryCodes": [null, {"SafeCode": "[#XX#]"}]}])", true},
        {R"([{"CustomProperties": [{"Value": "[#XX#]"}]}])", true},
        {R"([{"Password": "a [#XX#]"}])", false}, // only exact equality counts
        {R"([null])", false},
    };
    for (const auto& [items, masked] : cases)
        EXPECT_EQ(OstrelPasswordListHelper::hasMaskedSecrets(Json::parse(items)), masked) << items;
}

TEST(OstrelPasswordListHelper, ExpirationTexts)
{
    EXPECT_EQ(OstrelPasswordListHelper::expirationToString(QDateTime(QDate(2025, 3, 4), QTime(15, 30))),
              "2025-03-04T00:00:00");
    EXPECT_EQ(OstrelPasswordListHelper::expirationFromString(QStringLiteral("2025-03-04")),
              QDateTime(QDate(2025, 3, 4), QTime(0, 0)));
    const auto utc = OstrelPasswordListHelper::expirationFromString(QStringLiteral("2025-03-04T10:00:00Z"));
    ASSERT_TRUE(utc);
    EXPECT_EQ(utc->timeSpec(), Qt::LocalTime);
    EXPECT_EQ(utc->toUTC(), QDateTime(QDate(2025, 3, 4), QTime(10, 0), Qt::UTC));
    for (const char* bad : {"", "not a date", "2025-13-40"})
        EXPECT_FALSE(OstrelPasswordListHelper::expirationFromString(QString::fromLatin1(bad))) << bad;
    EXPECT_FALSE(OstrelPasswordListHelper::expirationFromString(std::nullopt));
}

TEST(SshGatewaySecretsHelper, PrepareForSaveProtectsEveryClearSecret)
{
    const QString fourTimes = wrap(wrap(wrap(wrap(QStringLiteral("deep")))));
    struct Case {
        const char* name;
        std::optional<QString> clear;
        std::optional<QString> stored;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"clear value protected", QStringLiteral("pw"), std::nullopt, wrap("pw")},
        {"clear value replaces the stored one", QStringLiteral("new"), wrap("old"), wrap("new")},
        {"emptied clear field keeps the stored secret", QString(), wrap("old"), wrap("old")},
        {"pasted protected value is re-protected once", wrap(wrap("pasted")), std::nullopt, wrap("pasted")},
        {"undecryptable pasted value stays as given", wrap("broken"), std::nullopt, wrap("broken")},
        {"wrapped four times stays as stored", fourTimes, std::nullopt, fourTimes},
        // A clear secret found in the protected field is protected, not left in clear.
        {"clear password in the protected field", std::nullopt, QStringLiteral("plain"), wrap("plain")},
        {"masked marker is never protected", std::nullopt, QStringLiteral("[#XX#]"), QStringLiteral("[#XX#]")},
        {"masked marker in the clear field", QStringLiteral("[#XX#]"), wrap("old"), wrap("old")},
        {"nothing stays nothing", std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        Json gateways = Json::array({Json::object()});
        gateways[0]["Password"] = c.clear ? Json(c.clear->toStdString()) : Json(nullptr);
        gateways[0]["SafePassword"] = c.stored ? Json(c.stored->toStdString()) : Json(nullptr);
        runTask(SshGatewaySecretsHelper::prepareForSave(&gateways, decryptor(), protector()));
        const Json expected = c.expected ? Json(c.expected->toStdString()) : Json(nullptr);
        EXPECT_EQ(gateways[0]["SafePassword"], expected) << c.name;
        EXPECT_TRUE(gateways[0]["Password"].is_null()) << c.name;
    }
}

TEST(SshGatewaySecretsHelper, PrepareForSaveHandlesKeysPassphrasesAndGaps)
{
    Json gateways = Json::parse(R"([null, {"PrivateKeyPassPhrase": "phrase",
        "SafePrivateKeyData": "-----BEGIN OPENSSH PRIVATE KEY-----\nabc", "PrivateKeyCertificateData": "cert"}])");
    runTask(SshGatewaySecretsHelper::prepareForSave(&gateways, decryptor(), protector()));
    EXPECT_TRUE(gateways[0].is_null());
    EXPECT_EQ(gateways[1]["SafePrivateKeyPassPhrase"], wrap("phrase").toStdString());
    EXPECT_EQ(gateways[1]["SafePrivateKeyData"], wrap("-----BEGIN OPENSSH PRIVATE KEY-----\nabc").toStdString());
    EXPECT_EQ(gateways[1]["SafePrivateKeyCertificateData"], wrap("cert").toStdString());
    EXPECT_TRUE(gateways[1]["PrivateKeyCertificateData"].is_null());
    runTask(SshGatewaySecretsHelper::prepareForSave(nullptr, decryptor(), protector()));
}

TEST(SshGatewaySecretsHelper, PlaintextSecretsGiveTwoEntriesPerGateway)
{
    Json gateways = Json::array();
    gateways.push_back({{"Password", "clear"}, {"SafePrivateKeyPassPhrase", wrap("phrase").toStdString()}});
    gateways.push_back(nullptr);
    gateways.push_back({{"SafePassword", wrap("broken").toStdString()}, {"SafePrivateKeyPassPhrase", "unprotected"}});
    const auto secrets = runTask(SshGatewaySecretsHelper::plaintextSecrets(gateways, decryptor()));
    ASSERT_EQ(secrets.size(), 4);
    EXPECT_EQ(secrets[0], QStringLiteral("clear"));
    EXPECT_EQ(secrets[1], QStringLiteral("phrase"));
    EXPECT_EQ(secrets[2], std::nullopt);
    EXPECT_EQ(secrets[3], std::nullopt); // an unprotected stored value is not handed out
}

TEST(SshGatewaySecretsHelper, ProtectedValueTest)
{
    EXPECT_TRUE(SshGatewaySecretsHelper::isEncrypted(QStringLiteral("  {\"Data\": \"x\"}")));
    EXPECT_FALSE(SshGatewaySecretsHelper::isEncrypted(QStringLiteral("{\"Data\": null}")));
    EXPECT_FALSE(SshGatewaySecretsHelper::isEncrypted(QStringLiteral("{\"Type\": 1}")));
    EXPECT_FALSE(SshGatewaySecretsHelper::isEncrypted(QStringLiteral("{not json")));
    EXPECT_FALSE(SshGatewaySecretsHelper::isEncrypted(QStringLiteral("password")));
}
