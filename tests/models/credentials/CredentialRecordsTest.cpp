#include "models/Connection.h"
#include "models/credentials/CredentialModeInfo.h"
#include "models/credentials/ForbiddenPassword.h"
#include "models/credentials/PasskeyOtherUI.h"
#include "models/credentials/PasswordHistory.h"
#include "models/credentials/PasswordListCustomValue.h"
#include "models/credentials/PasswordListItem.h"
#include "models/credentials/RecoveryCodeItem.h"
#include "../RecordTestSupport.h"

#include <gtest/gtest.h>

using namespace models;

namespace {

Json writeRead(const RecordType& type, const char* json)
{
    const Json out = Record::readNew(type, Json::parse(json))->toJson();
    EXPECT_EQ(Record::readNewText(type, json)->toJson(), out) << json;
    return out;
}

} // namespace

// Empty objects write every key, null, in the table's order: "UnknownProperties" in
// its alphabetical place where the record has it, "IsEmpty" last in the mode info.
TEST(CredentialRecords, EmptyRecordsWriteTheirKeysInOrder)
{
    struct Case {
        const RecordType& type;
        std::vector<std::string> keys;
    };
    const Case cases[] = {
        {PasswordListItem::staticType(),
         {"CustomProperties", "Description", "Domain", "ExpirationDateTime", "ExpirationDateTimeString", "Expire",
          "FullDescription", "Host", "Id", "Name", "OldPassword", "OTPCodeSize", "OTPHashAlgorithm", "OTPKey",
          "OTPQRCodeAccountName", "OTPQRCodeApplicationName", "OTPRecoveryCodes", "OTPTimeStep", "Password", "Roles",
          "SafeOTPKey", "SafePassword", "ShowPassword", "SortPriority", "UnknownProperties", "User"}},
        {PasswordListCustomValue::staticType(), {"IsProtected", "Name", "SafeValue", "UnknownProperties", "Value"}},
        {RecoveryCodeItem::staticType(), {"Code", "Id", "IsValid", "SafeCode", "UnknownProperties"}},
        {PasswordHistory::staticType(),
         {"IsRevealed", "ItemID", "LoggedModifiedBy", "ModifiedBy", "ModifiedDateTime", "ModifiedDateTimeString",
          "Password", "PasswordAge", "PasswordAgeDateTime", "PasswordAgeDateTimeLocal", "PasswordAgeDateTimeString",
          "PasswordAgo", "SafePassword", "UnknownProperties"}},
        {ForbiddenPassword::staticType(), {"IsCaseSensitive", "Name", "Values", "VerificationMode"}},
        {PasskeyOtherUI::staticType(), {"DisplayName", "IsEmpty"}},
        {CredentialModeInfo::staticType(),
         {"AllowCredentialsToToolsAddOn", "CredentialConnectionGroup", "CredentialConnectionID",
          "CredentialConnectionSavedPath", "CredentialDynamicDescription", "CredentialDynamicValue",
          "CredentialRepositoryID", "CredentialSource", "Domain", "Password", "PrivateVaultSearchString",
          "PromptForCredentials", "SafePassword", "UnknownProperties", "UserName", "IsEmpty"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.name());
        const Json out = writeRead(c.type, "{}");
        EXPECT_EQ(keysOf(out), c.keys);
        for (const auto& [k, v] : out.items())
            EXPECT_TRUE(v.is_null()) << k;
    }
}

TEST(CredentialRecords, ReadsAndWritesValues)
{
    struct Case {
        const RecordType& type;
        const char* json;
        const char* key;
        Json written;
    };
    const Case cases[] = {
        {PasswordListItem::staticType(), R"({"OTPRecoveryCodes": [null, {"Code": "a"}]})", "OTPRecoveryCodes",
         Json::parse(R"([null, {"Code": "a", "Id": null, "IsValid": null, "SafeCode": null,
                               "UnknownProperties": null}])")},
        {PasswordListItem::staticType(), R"({"OTPCodeSize": 1})", "OTPCodeSize", 1},
        {PasswordListItem::staticType(), R"({"OTPHashAlgorithm": 2.0})", "OTPHashAlgorithm", 2},
        {PasswordListItem::staticType(), R"({"OTPTimeStep": 30.9})", "OTPTimeStep", 30},
        {PasswordListItem::staticType(), R"({"Roles": ["x", null]})", "Roles", Json::parse(R"(["x", null])")},
        {PasswordListItem::staticType(), R"({"CustomProperties": [{"value": "v", "IsProtected": true}]})",
         "CustomProperties",
         Json::parse(R"([{"IsProtected": true, "Name": null, "SafeValue": null, "UnknownProperties": null,
                          "Value": "v"}])")},
        {PasswordListItem::staticType(), R"({"ExpirationDateTime": "2024-01-02T00:00:00"})", "ExpirationDateTime",
         "2024-01-02T00:00:00.000"},
        {RecoveryCodeItem::staticType(), R"({"Code": null, "code": "lower"})", "Code", "lower"},
        {RecoveryCodeItem::staticType(), R"({"Code": "upper", "code": "lower"})", "Code", "upper"},
        {ForbiddenPassword::staticType(), R"({"Values": [" abc ", null], "VerificationMode": 1})", "Values",
         Json::parse(R"([" abc ", null])")},
        {CredentialModeInfo::staticType(), R"({"CredentialSource": 17})", "CredentialSource", 17},
        {PasswordHistory::staticType(), R"({"PasswordAgeDateTimeLocal": "2024-01-02T03:04:05.123456"})",
         "PasswordAgeDateTimeLocal", "2024-01-02T03:04:05.123456"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(writeRead(c.type, c.json)[c.key], c.written) << c.json;

    // No "UnknownProperties" in these two: it is dropped.
    EXPECT_FALSE(writeRead(ForbiddenPassword::staticType(), R"({"UnknownProperties": [1]})")
                     .contains("UnknownProperties"));
    EXPECT_FALSE(writeRead(PasskeyOtherUI::staticType(), R"({"UnknownProperties": [1]})")
                     .contains("UnknownProperties"));

    struct Failure {
        const RecordType& type;
        const char* json;
        const char* error;
    };
    const Failure failures[] = {
        {PasswordListItem::staticType(), R"({"Roles": [1]})", "Roles[0]: expected a text or null, found a number"},
        {PasswordListItem::staticType(), R"({"SortPriority": "5"})",
         "SortPriority: expected a number or null, found a text"},
        {PasswordListItem::staticType(), R"({"OTPCodeSize": 2})",
         "OTPCodeSize: `2` is not one of the supported values: 0, 1"},
        {PasswordListItem::staticType(), R"({"OTPRecoveryCodes": [null, "a"]})",
         "OTPRecoveryCodes[1]: expected an object, found a text"},
        {ForbiddenPassword::staticType(), R"({"VerificationMode": 2})",
         "VerificationMode: `2` is not one of the supported values: 0, 1"},
        {PasswordHistory::staticType(), R"({"ModifiedDateTime": "yesterday"})", "ModifiedDateTime: Invalid date format"},
    };
    for (const auto& f : failures)
        EXPECT_EQ(readError(f.type, f.json), f.error);
}

// The server's camelCase list items: the first-letter variants, and the field-name
// spelling of the "OTP…" keys, which are written back as tabled.
TEST(CredentialRecords, CamelCaseListItemKeepsItsOneTimePasswordSettings)
{
    const char* json = R"({"description": "d", "id": "i", "safePassword": "s", "safeOTPKey": "k", "user": "u",
                           "otpKey": "o", "otpCodeSize": 1, "otpRecoveryCodes": [{"code": "c", "isValid": true}],
                           "otpqrCodeAccountName": "acc"})";
    const Json out = writeRead(PasswordListItem::staticType(), json);
    EXPECT_EQ(out["Description"], "d");
    EXPECT_EQ(out["Id"], "i");
    EXPECT_EQ(out["SafePassword"], "s");
    EXPECT_EQ(out["SafeOTPKey"], "k");
    EXPECT_EQ(out["User"], "u");
    EXPECT_EQ(out["OTPKey"], "o");
    EXPECT_EQ(out["OTPCodeSize"], 1);
    EXPECT_EQ(out["OTPQRCodeAccountName"], "acc");
    EXPECT_EQ(out["OTPRecoveryCodes"][0]["Code"], "c");
    EXPECT_EQ(out["OTPRecoveryCodes"][0]["IsValid"], true);
    EXPECT_FALSE(out.contains("otpKey"));
    // The tabled spelling wins over the field-name one.
    EXPECT_EQ(writeRead(PasswordListItem::staticType(), R"({"otpKey": "b", "OTPKey": "a"})")["OTPKey"], "a");
}

// The untyped setters take text or null and refuse anything else, leaving the field as it was.
TEST(CredentialRecords, UntypedSettersRefuseOtherKinds)
{
    PasswordListItem item;
    item.setSafePassword(QStringLiteral("p"));
    EXPECT_THROW(item.setFieldValue("SafePassword", FieldValue(qint64(1))), RecordTypeError);
    EXPECT_THROW(item.setFieldValue("Description", FieldValue(true)), RecordTypeError);
    EXPECT_EQ(item.safePassword(), QStringLiteral("p"));
    EXPECT_FALSE(item.description());
    RecoveryCodeItem code;
    code.setFieldValue("SafeCode", FieldValue(QStringLiteral("c")));
    EXPECT_EQ(code.safeCode(), QStringLiteral("c"));
}

// A settings record with every holder of these records: each place holds typed
// records, and the whole survives a read and a write byte for byte on both paths.
TEST(CredentialRecords, ConnectionHoldsThemTypedAndRoundTrips)
{
    const char* json = R"({
        "Credentials": {"UserName": "u", "PasswordList": [null, {"User": "a", "OTPRecoveryCodes": [{"Code": "c"}]}],
                        "PasskeyOtherUI": {"DisplayName": "d"}},
        "HostListDetails": {"HostList": [{"Host": "h", "CustomProperties": [null, {"Name": "n"}]}]},
        "Internal": {"ForbiddenPasswordSection": {"Name": "f", "Values": ["x"]},
                     "Override": {"Credentials": {"Domain": "o"}}},
        "HostOTP": {"RecoveryCodes": [{"Code": "r", "IsValid": false}]},
        "MetaInformation": {"PasswordHistory": [{"PasswordAgo": "1 day"}], "OTPRecoveryCodes": [null]}
    })";
    const Connection c = Connection::fromText(json);
    ASSERT_TRUE(c.credentials());
    EXPECT_EQ(c.credentials()->userName(), QStringLiteral("u"));
    ASSERT_TRUE(c.credentials()->passwordList());
    const auto* item = c.credentials()->passwordList()->at(1).as<PasswordListItem>();
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->otpRecoveryCodes()->at(0).as<RecoveryCodeItem>());
    ASSERT_TRUE(c.hostListDetails());
    EXPECT_TRUE(c.hostListDetails()->hostList()->at(0).as<PasswordListItem>());
    ASSERT_TRUE(c.internal());
    ASSERT_TRUE(c.internal()->forbiddenPasswordSection());
    EXPECT_EQ(c.internal()->forbiddenPasswordSection()->name(), QStringLiteral("f"));
    ASSERT_TRUE(c.hostOTP());
    EXPECT_TRUE(c.hostOTP()->recoveryCodes()->at(0).as<RecoveryCodeItem>());
    ASSERT_TRUE(c.metaInformation());
    EXPECT_TRUE(c.metaInformation()->passwordHistory()->at(0).as<PasswordHistory>());
    EXPECT_TRUE(c.metaInformation()->otpRecoveryCodes()->at(0).isNull());
    ASSERT_TRUE(c.internal()->override());
    ASSERT_TRUE(c.internal()->override()->credentials());
    EXPECT_EQ(c.internal()->override()->credentials()->domain(), QStringLiteral("o"));

    const std::string text = c.toJson().dump();
    EXPECT_EQ(Connection::fromText(text).toJson().dump(), text);
    EXPECT_EQ(Connection::fromJson(Json::parse(text)).toJson().dump(), text);
    const Json out = Json::parse(text);
    EXPECT_EQ(keysOf(out["Credentials"]).size(), 600u);
    EXPECT_EQ(keysOf(out["HostListDetails"]["HostList"][0]).size(), 26u);
    EXPECT_EQ(keysOf(out["Internal"]["ForbiddenPasswordSection"]).size(), 4u);
    EXPECT_EQ(keysOf(out["MetaInformation"]["PasswordHistory"][0]).size(), 14u);
}
