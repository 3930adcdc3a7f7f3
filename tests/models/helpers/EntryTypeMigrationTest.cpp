#include "models/EntryTypeMigrationHelper.h"

#include <gtest/gtest.h>

using namespace models;

namespace {

// A legacy website: a data entry whose one type info is of kind Web (11).
Json legacySettings()
{
    return Json::parse(R"({
        "ConnectionType": 32,
        "Name": "Bank",
        "DataEntry": {
            "ConnectionTypeInfos": [{"DataEntryConnectionType": 11}],
            "Url": "https://bank.example",
            "WebUserName": "me",
            "WebDomain": "corp",
            "SafeWebPassword": "{\"Data\":\"enc\"}",
            "WebFormIdHtmlElementName": "form",
            "WebUsernameHtmlElementName": "user",
            "WebPasswordHtmlElementName": "pass",
            "WebEnableWebBrowserExtension": false,
            "WebBrowserExtensionMode": 1,
            "BrowserApplication": 3,
            "WebClearCache": true,
            "SafeWebOTPKey": "{\"Data\":\"otp\"}",
            "WebOTPAccount": "acct",
            "EquivalentUrlItems": [{"CompareType": 1, "Url": "https://alt.example", "UnknownProperties": [1]}, null],
            "CredentialConnectionID": "cred-1",
            "PrivateVaultSearchString": "search",
            "SecurityQuestion1": "stays"
        }
    })");
}

DecryptedEntry legacyEntry(Json settings = legacySettings())
{
    DecryptedEntry entry;
    entry.setConnection(Connection::fromJson(settings));
    EntryMetaData metadata;
    metadata.setConnectionType(qint64(ConnectionType::DataEntry));
    entry.setMetadata(metadata);
    return entry;
}

} // namespace

TEST(EntryTypeMigration, LegacyTest)
{
    struct Case {
        const char* name;
        const char* settings;
        bool legacy;
    };
    const Case cases[] = {
        {"one Web info", R"({"ConnectionType": 32, "DataEntry": {"ConnectionTypeInfos": [{"DataEntryConnectionType": 11}]}})", true},
        {"two infos", R"({"ConnectionType": 32, "DataEntry": {"ConnectionTypeInfos": [{"DataEntryConnectionType": 11}, {"DataEntryConnectionType": 2}]}})", false},
        {"other kind", R"({"ConnectionType": 32, "DataEntry": {"ConnectionTypeInfos": [{"DataEntryConnectionType": 2}]}})", false},
        {"no infos", R"({"ConnectionType": 32, "DataEntry": {}})", false},
        {"null info", R"({"ConnectionType": 32, "DataEntry": {"ConnectionTypeInfos": [null]}})", false},
        {"not a data entry", R"({"ConnectionType": 26, "DataEntry": {"ConnectionTypeInfos": [{"DataEntryConnectionType": 11}]}})", false},
    };
    for (const Case& c : cases) {
        const Connection connection = Connection::fromJson(Json::parse(c.settings));
        EXPECT_EQ(EntryTypeMigrationHelper::isLegacyWebConnection(&connection), c.legacy) << c.name;
    }
    EXPECT_FALSE(EntryTypeMigrationHelper::isLegacyWebConnection(nullptr));
    EXPECT_FALSE(EntryTypeMigrationHelper::isLegacyWebEntry(nullptr));
}

TEST(EntryTypeMigration, ConvertsALegacyWebsite)
{
    DecryptedEntry entry = legacyEntry();
    EntryTypeMigrationHelper::convertWebToWebBrowser(entry);
    EXPECT_EQ(entry.metadata()->connectionType(), 5);
    const Json out = entry.connection()->toJson();
    EXPECT_EQ(out["ConnectionType"], 5);
    EXPECT_EQ(out["WebBrowserUrl"], "https://bank.example");
    EXPECT_EQ(out["ConnectionSubType"], "GoogleChrome");
    EXPECT_EQ(out["CredentialConnectionID"], "cred-1");
    EXPECT_EQ(out["CredentialPrivateVaultSearchString"], "search");
    const Json& web = out["Web"];
    EXPECT_EQ(web["UserName"], "me");
    EXPECT_EQ(web["Domain"], "corp");
    EXPECT_EQ(web["SafePassword"], "{\"Data\":\"enc\"}"); // still protected
    EXPECT_EQ(web["FormId"], "form");
    EXPECT_EQ(web["UserNameControlId"], "user");
    EXPECT_EQ(web["PasswordControlId"], "pass");
    EXPECT_EQ(web["WebBrowserExtensionMode"], 2); // Disabled: the extension was switched off
    EXPECT_EQ(web["ClearCache"], true);
    EXPECT_EQ(web["EquivalentUrlItems"].size(), 2u);
    EXPECT_EQ(web["EquivalentUrlItems"][0]["Url"], "https://alt.example");
    EXPECT_EQ(web["EquivalentUrlItems"][0]["CompareType"], 1);
    EXPECT_TRUE(web["EquivalentUrlItems"][0]["UnknownProperties"].is_null());
    EXPECT_TRUE(web["EquivalentUrlItems"][1].is_null());
    EXPECT_EQ(web["CustomAutoFillHtmlItems"], Json::array());
    const Json& otp = out["OTP"];
    EXPECT_EQ(otp["SourceMode"], 0); // SessionSpecific
    EXPECT_EQ(otp["SafeKey"], "{\"Data\":\"otp\"}");
    EXPECT_EQ(otp["TimeStep"], 30);
    EXPECT_EQ(otp["HashAlgorithm"], 0); // SHA1
    EXPECT_EQ(otp["CodeSize"], 0);      // Six
    EXPECT_EQ(otp["CombineMode"], 3);   // SessionSpecific
    EXPECT_EQ(otp["QRCodeAccountName"], "acct");
    const Json& dataEntry = out["DataEntry"];
    for (const char* key : {"ConnectionTypeInfos", "Url", "WebUserName", "SafeWebPassword", "WebBrowserExtensionMode",
                            "BrowserApplication", "SafeWebOTPKey", "EquivalentUrlItems", "CustomAutoFillHtmlItems",
                            "CredentialConnectionID", "PrivateVaultSearchString", "WebClearCache"})
        EXPECT_TRUE(dataEntry[key].is_null()) << key;
    EXPECT_EQ(dataEntry["SecurityQuestion1"], "stays");
}

TEST(EntryTypeMigration, ExtensionModeBrowserAndOtpSources)
{
    struct Case {
        const char* name;
        Json dataEntryPatch;
        Json connectionPatch;
        Json expectedMode;
        const char* expectedSubType;
        Json expectedOtp; // SourceMode, or null for no OTP object
    };
    const Case cases[] = {
        {"mode copied when the flag is unset", {{"WebEnableWebBrowserExtension", nullptr}, {"WebBrowserExtensionMode", 1}, {"SafeWebOTPKey", nullptr}}, Json::object(), 1, "GoogleChrome", nullptr},
        {"empty browser gives Default", {{"BrowserApplication", nullptr}, {"SafeWebOTPKey", nullptr}}, Json::object(), 2, "Default", nullptr},
        {"credential id, private", {{"WebOTPCredentialId", "c"}}, {{"IsPrivate", true}}, 2, "GoogleChrome", 6},
        {"credential id, not private", {{"WebOTPCredentialId", "c"}}, Json::object(), 2, "GoogleChrome", 1},
        {"vault search", {{"SafeWebOTPKey", nullptr}, {"WebOTPPrivateVaultSearchString", "s"}}, Json::object(), 2, "GoogleChrome", 11},
        {"existing OTP kept", Json::object(), {{"OTP", {{"SourceMode", 1}, {"ConnectionID", "kept"}}}}, 2, "GoogleChrome", 1},
    };
    for (const Case& c : cases) {
        Json settings = legacySettings();
        settings["DataEntry"].update(c.dataEntryPatch);
        settings.update(c.connectionPatch);
        Connection connection = Connection::fromJson(settings);
        ASSERT_TRUE(EntryTypeMigrationHelper::convertIfLegacyWebsite(connection)) << c.name;
        const Json out = connection.toJson();
        EXPECT_EQ(out["Web"]["WebBrowserExtensionMode"], c.expectedMode) << c.name;
        EXPECT_EQ(out["ConnectionSubType"], c.expectedSubType) << c.name;
        if (c.expectedOtp.is_null())
            EXPECT_TRUE(out["OTP"].is_null()) << c.name;
        else
            EXPECT_EQ(out["OTP"]["SourceMode"], c.expectedOtp) << c.name;
    }
    Json kept = legacySettings();
    kept["OTP"] = {{"SourceMode", 1}, {"ConnectionID", "kept"}};
    Connection connection = Connection::fromJson(kept);
    EntryTypeMigrationHelper::convertIfLegacyWebsite(connection);
    EXPECT_EQ(connection.toJson()["OTP"]["ConnectionID"], "kept");
}

TEST(EntryTypeMigration, OtherEntriesAreLeftAlone)
{
    const Json credential = Json::parse(R"({"ConnectionType": 26, "Credentials": {"UserName": "u"}})");
    Connection connection = Connection::fromJson(credential);
    EXPECT_FALSE(EntryTypeMigrationHelper::convertIfLegacyWebsite(connection));
    EXPECT_EQ(connection.toJson(), Connection::fromJson(credential).toJson());

    DecryptedEntry entry = legacyEntry(credential);
    EntryTypeMigrationHelper::convertWebToWebBrowser(entry);
    EXPECT_EQ(entry.metadata()->connectionType(), qint64(ConnectionType::DataEntry));
}
