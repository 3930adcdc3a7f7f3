#include "models/Definitions.h"
#include "models/EntryTypeMigrationHelper.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace models;

TEST(Definitions, TablesHoldEveryProtectedFieldOnceInTheirForms)
{
    EXPECT_EQ(Definitions::safePasswordPropertyPaths().size(), 354);
    EXPECT_EQ(Definitions::safeSensitivePropertyPaths().size(), 70);
    QSet<QString> seen;
    for (const JsonPath& path : Definitions::safePasswordPropertyPaths()) {
        EXPECT_TRUE(path.source().startsWith(QStringLiteral("$."))) << path.source().toStdString();
        EXPECT_FALSE(seen.contains(path.source().mid(2))) << path.source().toStdString();
        seen.insert(path.source().mid(2));
    }
    for (const QString& path : Definitions::safeSensitivePropertyPaths()) {
        EXPECT_FALSE(path.startsWith(QLatin1Char('$'))) << path.toStdString();
        EXPECT_FALSE(seen.contains(path)) << "in both tables: " << path.toStdString();
        seen.insert(path);
    }
    // The raw-data views take the first match, so the order is part of the tables.
    EXPECT_EQ(Definitions::safePasswordPropertyPaths().first().source(), "$.ActiveDirectoryConsole.SafePassword");
    EXPECT_EQ(Definitions::safePasswordPropertyPaths().last().source(), "$.XenServer.SafePassword");
    EXPECT_EQ(Definitions::safeSensitivePropertyPaths().last(), "WindowsTerminal.Contexts[*].SafeParam5Default");
}

TEST(Definitions, SafeToClearMap)
{
    const auto map = Definitions::getSafeUnsafeMapEquivalents();
    EXPECT_EQ(map.size(), 424);
    const std::pair<const char*, const char*> cases[] = {
        {"DataEntry.SafeCreditCard", "DataEntry.CreditCardNumber"},
        {"DataEntry.SafeCreditCardSC", "DataEntry.CreditCardSecurity"},
        {"DataEntry.SafeSafeDepositBoxNumber", "DataEntry.SafeDepositBoxNumber"},
        {"DataEntry.EncryptedSecureNote", "DataEntry.EncryptedSecureNote"},
        {"$.DataEntry.EmailIMAPEncryptedPassword", "$.DataEntry.EmailIMAPEncryptedPassword"},
        {"$.Credentials.SafeBeyondTrustPasswordSafePassword", "$.Credentials.BeyondTrustPasswordSafePassword"},
        {"$.Credentials.PasswordList[*].SafePassword", "$.Credentials.PasswordList[*].Password"},
        {"$.BeyondTrustPasswordSafeConsole.SafePassword", "$.BeyondTrustPasswordSafeConsole.Password"},
        {"$.Credentials.CentrifySafePassword", "$.Credentials.CentrifyPassword"},
        {"$.Web.CustomAutoFillHtmlItems[*].SecureSafeValue", "$.Web.CustomAutoFillHtmlItems[*].SecureValue"},
        {"$.Credentials.SafeMatesoPasswordSafePassword", "$.Credentials.MatesoPasswordSafePassword"},
        {"$.CyberArkDashboard.RDPOverride.Credentials.SafeZohoVaultPassword",
         "$.CyberArkDashboard.RDPOverride.Credentials.ZohoVaultPassword"},
    };
    for (const auto& [safe, clear] : cases) {
        ASSERT_TRUE(map.contains(QString::fromLatin1(safe))) << safe;
        EXPECT_EQ(map.value(QString::fromLatin1(safe)), QString::fromLatin1(clear)) << safe;
    }
}

TEST(Definitions, GetFieldFromPath)
{
    const Json root = Json::parse(R"({
        "Credentials": {"SafePassword": "top", "PasswordList": [{"SafePassword": "outer"}]},
        "CyberArkDashboard": {"RDPOverride": {"Credentials": {"PasswordList": [{"SafePassword": "inner"}]},
                              "CustomFieldEntities": [{"SafeCustomFieldValueSensitive": "nested"}]}},
        "MetaInformation": {"CustomFieldEntities": [{"SafeCustomFieldValueSensitive": "meta"}]},
        "DataEntry": {"Others": [{"SafeValue": "x"}]},
        "Terminal": {"SSHGateways": [{"SafePassword": "g"}]},
        "Web": null
    })");
    struct Case {
        const char* path;
        std::optional<Json> expected;
    };
    const Case cases[] = {
        {"$.Credentials.SafePassword", Json("top")},
        {"Credentials.SafePassword", Json("top")},
        {"$.Credentials.Missing", std::nullopt},
        {"$.Web.SafePassword", std::nullopt},
        {"$.Web", Json(nullptr)},
        {"$.Credentials.PasswordList[*].SafePassword", Json::parse(R"([{"SafePassword": "outer"}])")},
        // A nested list is read where the path points, not at the top level.
        {"$.CyberArkDashboard.RDPOverride.Credentials.PasswordList[*].SafePassword",
         Json::parse(R"([{"SafePassword": "inner"}])")},
        {"CyberArkDashboard.RDPOverride.CustomFieldEntities[*].SafeCustomFieldValueSensitive",
         Json::parse(R"([{"SafeCustomFieldValueSensitive": "nested"}])")},
        {"MetaInformation.CustomFieldEntities[*].SafeCustomFieldValueSensitive",
         Json::parse(R"([{"SafeCustomFieldValueSensitive": "meta"}])")},
        {"DataEntry.Others[*].SafeValue", std::nullopt},
        {"$.Terminal.SSHGateways[*].SafePassword", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Definitions::getFieldFromPath(QString::fromLatin1(c.path), root), c.expected) << c.path;
    // Without the nested record there is no list to read, and no fallback to another one.
    EXPECT_EQ(Definitions::getFieldFromPath("$.CyberArkDashboard.RDPOverride.Other.PasswordList[*].SafePassword", root),
              std::nullopt);
}

TEST(Definitions, SetFieldFromPath)
{
    struct Case {
        const char* start;
        const char* path;
        Json value;
        const char* expected;
    };
    const Case cases[] = {
        {R"({"A": "text"})", "$.A.B.C", 1, R"({"A": {"B": {"C": 1}}})"},
        {R"({})", "Web.Password", "p", R"({"Web": {"Password": "p"}})"},
        {R"({"Web": {"SafePassword": "p", "X": 2}})", "$.Web.SafePassword", nullptr,
         R"({"Web": {"SafePassword": null, "X": 2}})"},
        {R"({"Web": null})", "$.Web.Password", "p", R"({"Web": {"Password": "p"}})"},
    };
    for (const Case& c : cases) {
        Json root = Json::parse(c.start);
        Definitions::setFieldFromPath(QString::fromLatin1(c.path), c.value, root);
        EXPECT_EQ(root, Json::parse(c.expected)) << c.path;
    }
}

namespace {

DecryptedEntry entryOf(const char* settings)
{
    DecryptedEntry entry;
    entry.setConnection(Connection::fromJson(Json::parse(settings)));
    EntryMetaData metadata;
    metadata.setConnectionType(qint64(ConnectionType::DataEntry));
    entry.setMetadata(metadata);
    return entry;
}

} // namespace

TEST(MapSafeFieldsToPlainText, MovesResolvedSecretsAndKeepsMaskedOrTwinlessOnes)
{
    DecryptedEntry entry = entryOf(R"({
        "ConnectionType": 26,
        "Web": {"SafePassword": "web-secret"},
        "Credentials": {"SafePassword": "[#XX#]", "PasswordList": [
            {"SafePassword": "p1"}, {"SafePassword": "[#XX#]", "Password": "kept"}]},
        "MetaInformation": {"SafeContactPassword": "contact",
            "CustomFieldEntities": [{"SafeCustomFieldValueSensitive": "cf"}]},
        "DataEntry": {"SafeCreditCard": "4111", "EncryptedSecureNote": "note"},
        "Events": {"BeforeConnectionSafePassCode": "code"}
    })");
    EntryTypeMigrationHelper::mapSafeFieldsToPlainText(entry);
    const Json out = entry.connection()->toJson();
    EXPECT_EQ(out["Web"]["Password"], "web-secret");
    EXPECT_TRUE(out["Web"]["SafePassword"].is_null());
    EXPECT_EQ(out["Credentials"]["SafePassword"], "[#XX#]"); // the marker never moves
    EXPECT_TRUE(out["Credentials"]["Password"].is_null());
    const Json& list = out["Credentials"]["PasswordList"];
    EXPECT_EQ(list[0]["Password"], "p1");
    EXPECT_TRUE(list[0]["SafePassword"].is_null());
    EXPECT_EQ(list[1]["SafePassword"], "[#XX#]");
    EXPECT_EQ(list[1]["Password"], "kept");
    const Json& field = out["MetaInformation"]["CustomFieldEntities"][0];
    EXPECT_EQ(field["CustomFieldValue"], "cf");
    EXPECT_EQ(field["CustomFieldValueSensitive"], "cf");
    EXPECT_TRUE(field["SafeCustomFieldValueSensitive"].is_null());
    EXPECT_EQ(out["DataEntry"]["CreditCardNumber"], "4111");
    EXPECT_EQ(out["DataEntry"]["EncryptedSecureNote"], "note");
    // No clear twin in the settings record: the value stays rather than being lost.
    EXPECT_EQ(out["MetaInformation"]["SafeContactPassword"], "contact");
    EXPECT_EQ(out["Events"]["BeforeConnectionSafePassCode"], "code");
}

TEST(MapSafeFieldsToPlainText, LeavesAnEntryWithoutSettingsAlone)
{
    DecryptedEntry entry;
    EntryTypeMigrationHelper::mapSafeFieldsToPlainText(entry);
    EXPECT_EQ(entry.connection(), nullptr);
}
