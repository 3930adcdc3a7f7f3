#include "models/MiscHelper.h"
#include "support/TempHome.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace models;

namespace {

Json clean(const char* settings, bool pruneUnset = false)
{
    return Json::parse(MiscHelper::getCleanConnection(Connection::fromJson(Json::parse(settings)), pruneUnset).toStdString());
}

} // namespace

TEST(MiscHelper, KeepSetHoldsTheKeysTheBackEndsExpect)
{
    EXPECT_EQ(MiscHelper::keepSet().size(), 133);
    for (const char* key : {"AlternateShell", "Password", "UserName", "SafeContactPassword", "Expiration"})
        EXPECT_TRUE(MiscHelper::keepSet().contains(QString::fromLatin1(key))) << key;
}

TEST(MiscHelper, CleanConnectionDropsNullsAndEmptiesOutsideTheKeepSet)
{
    const Json out = clean(R"({
        "ConnectionType": 26, "Name": "n",
        "Credentials": {"UserName": "", "Password": null, "Domain": "d", "SafePassword": "", "CredentialType": 0}
    })");
    EXPECT_TRUE(out.contains("AlternateShell"));
    EXPECT_TRUE(out["AlternateShell"].is_null());
    for (auto& [key, value] : out.items())
        if (value.is_null())
            EXPECT_TRUE(MiscHelper::keepSet().contains(QString::fromStdString(key))) << key;
    const Json written = Connection::fromJson(Json::parse(R"({"ConnectionType": 26})")).toJson();
    ASSERT_TRUE(written.contains("Description") && written["Description"].is_null());
    EXPECT_FALSE(out.contains("Description")); // null and not kept
    const Json& credentials = out["Credentials"];
    EXPECT_EQ(credentials["UserName"], "");
    EXPECT_TRUE(credentials.contains("Password") && credentials["Password"].is_null());
    EXPECT_EQ(credentials["Domain"], "d");
    EXPECT_FALSE(credentials.contains("SafePassword"));
    EXPECT_EQ(credentials["CredentialType"], 0);
    // Cleaned objects come after the untouched members.
    std::vector<std::string> keys;
    for (auto& [key, value] : out.items())
        keys.push_back(key);
    EXPECT_EQ(keys.back(), "Credentials");
    EXPECT_LT(std::find(keys.begin(), keys.end(), "Name"), std::find(keys.begin(), keys.end(), "Credentials"));
}

TEST(MiscHelper, PruneUnsetForTheServer)
{
    const char* settings = R"({
        "ConnectionType": 26,
        "CreationDateTime": "2024-01-01T00:00:00", "UpdateDateTime": "2024-01-02T00:00:00",
        "Credentials": {"CredentialType": 39, "PasswordList": [], "UserName": "u", "SafePassword": "[#XX#]"},
        "Web": {"SafePassword": "[#XX#]"}
    })";
    const Json pruned = clean(settings, true);
    EXPECT_FALSE(pruned.contains("CreationDateTime"));
    EXPECT_FALSE(pruned.contains("UpdateDateTime"));
    EXPECT_FALSE(pruned.contains("AlternateShell")); // null goes once pruned
    EXPECT_FALSE(pruned.contains("Web"));             // held only a masked secret
    EXPECT_EQ(pruned["Credentials"]["PasswordList"], Json::array()); // explicitly emptied: sent as []
    EXPECT_EQ(pruned["Credentials"]["UserName"], "u");
    EXPECT_FALSE(pruned["Credentials"].contains("SafePassword"));

    const Json kept = clean(settings, false);
    EXPECT_EQ(kept["Web"]["SafePassword"], "[#XX#]");
    EXPECT_TRUE(kept.contains("CreationDateTime"));
}

TEST(MiscHelper, PruneUnsetValuesRecursively)
{
    Json value = Json::parse(R"({"a": null, "b": "[#XX#]", "c": {"d": "[#XX#]"}, "e": [null, "[#XX#]", {}, [], {"f": null}, 1],
                                 "g": [], "h": {"i": {"j": null}}, "k": "x"})");
    MiscHelper::pruneUnsetValues(value);
    EXPECT_EQ(value, Json::parse(R"({"e": [[], 1], "k": "x"})"));
}

TEST(MiscHelper, SecretsWithInvisibleCharactersComeOutUnchanged)
{
    const std::string password = "pa\xC2\xA0ss\xE2\x80\x8Bword"; // no-break space and zero-width space
    Json settings = Json::parse(R"({"ConnectionType": 26, "Credentials": {}})");
    settings["Credentials"]["Password"] = password;
    const QString text = MiscHelper::getCleanConnection(Connection::fromJson(settings));
    EXPECT_EQ(Json::parse(text.toStdString())["Credentials"]["Password"], password);
}

TEST(MiscHelper, CleanConnectionJsonDropsOnlyTopLevelNulls)
{
    const Connection connection = Connection::fromJson(Json::parse(R"({"ConnectionType": 26, "Credentials": {"UserName": ""}})"));
    const Json out = MiscHelper::getCleanConnectionJson(connection);
    EXPECT_FALSE(out.contains("AlternateShell"));
    EXPECT_EQ(out["Credentials"]["UserName"], "");
    EXPECT_TRUE(out["Credentials"].contains("Password")); // nested nulls stay here

    Json message = Json::parse(R"({"a": null, "b": {"c": null}, "d": 1})");
    EXPECT_EQ(MiscHelper::getCleanedJson(message), Json::parse(R"({"b": {"c": null}, "d": 1})"));
}

TEST(MiscHelper, RandomStringsAreSixteenLowerCaseLettersOrDigits)
{
    QSet<QString> seen;
    for (int i = 0; i < 50; ++i) {
        const QString text = MiscHelper::generateRandomString();
        ASSERT_EQ(text.size(), 16);
        for (QChar c : text)
            EXPECT_TRUE((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9')))
                << text.toStdString();
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), 50);
}

TEST(MiscHelper, SettingsThatCannotBeWrittenFailTheSaveInsteadOfBecomingEmpty)
{
    TempHome home; // the encoder logs the failure
    Connection connection = Connection::fromJson(Json::parse(R"({"ConnectionType": 26, "Name": "n"})"));
    connection.setImage(Json(std::string("\xff\xfe not UTF-8")));
    EXPECT_THROW(MiscHelper::getCleanConnection(connection), ConnectionEncodeError);
}
