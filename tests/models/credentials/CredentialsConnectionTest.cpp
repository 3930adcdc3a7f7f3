#include "models/credentials/CredentialsConnection.h"
#include "../RecordTestSupport.h"

#include <gtest/gtest.h>

#include <map>

using namespace models;

namespace {

// The written form of a record holding `values`: every key in write order, the given
// ones filled in.
Json writtenForm(const Json& empty, const Json& values)
{
    Json out = empty;
    for (const auto& [key, value] : values.items()) {
        EXPECT_TRUE(out.contains(key)) << key;
        out[key] = value;
    }
    return out;
}

// A value of the field's kind that the property search can see.
Json probeValue(const FieldDef& f)
{
    switch (f.kind) {
    case FieldKind::Text: return "x";
    case FieldKind::Bool: return true;
    case FieldKind::Int: return 7;
    case FieldKind::Real: return 7.5;
    case FieldKind::DateTime: return "2024-03-05T14:00:00";
    case FieldKind::Enum: return f.enumType().members().front().code;
    case FieldKind::RawList: return Json::array({"x"});
    case FieldKind::Record: return Json{{"DisplayName", "x"}};
    case FieldKind::RecordList: return Json::array({Json{{"User", "x"}, {"Password", "x"}}});
    default: ADD_FAILURE() << f.key; return Json();
    }
}

} // namespace

// The table: 600 keys in write order, all null when empty, with the kinds, the
// secrets and the field names they should have.
TEST(CredentialsConnection, EmptyRecordWritesEveryKeyNull)
{
    const RecordType& type = CredentialsConnection::staticType();
    const Json out = CredentialsConnection::fromJson(Json::object()).toJson();
    const auto keys = keysOf(out);
    ASSERT_EQ(keys.size(), 600u);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 4),
              (std::vector<std::string>{"UnknownProperties", "ConnectionSubType", "CredentialManagerEntry",
                                        "CredentialType"}));
    EXPECT_EQ(std::vector<std::string>(keys.end() - 3, keys.end()),
              (std::vector<std::string>{"ProxmoxUsername", "SafeProxmoxPassword", "SafeProxmoxToken"}));
    for (const auto& [k, v] : out.items())
        EXPECT_TRUE(v.is_null()) << k;

    std::map<FieldKind, int> kinds;
    int secrets = 0;
    for (quint16 i : type.writeOrder()) {
        ++kinds[type.field(i).kind];
        secrets += type.field(i).has(FieldFlag::Secret);
    }
    const std::map<FieldKind, int> expected = {
        {FieldKind::RawList, 1}, {FieldKind::Text, 404}, {FieldKind::Bool, 111}, {FieldKind::Enum, 70},
        {FieldKind::Int, 10},    {FieldKind::Real, 1},   {FieldKind::DateTime, 1}, {FieldKind::RecordList, 1},
        {FieldKind::Record, 1}};
    EXPECT_EQ(kinds, expected);
    EXPECT_EQ(secrets, 2 * 71 + 5);

    const std::map<std::string, std::string> names = {
        {"OTPQRCodeApplicationName", "otpqrCodeApplicationName"}, {"APIID", "apiid"},
        {"X509SmartcardPin", "x509SmartcardPin"}, {"SafeRSASecurIDPin", "safeRSASecurIDPin"},
        {"ITGlueApiKey", "itGlueApiKey"}, {"PMProPort", "pmProPort"}, {"LAPSUseSSL", "lapsUseSSL"},
        {"KeePassMode", "keePassMode"}, {"AzureKeyVaultURL", "azureKeyVaultURL"},
        {"LAPSHostSafePassword", "lapsHostSafePassword"}, {"CyberArkSafeName", "cyberArkSafeName"},
        {"QuellinUsePreAuthenticatedUserForOstrelConnection", "quellinUsePreAuthenticatedUserForOstrelConnection"}};
    for (const auto& [key, name] : names)
        EXPECT_EQ(type.field(type.indexOfKey(key)).name, name) << key;
    for (const char* ordinary : {"CyberArkSafeName", "CyberArkAimSafeName", "PasswordSafeDatabase"})
        EXPECT_FALSE(type.field(type.indexOfKey(ordinary)).has(FieldFlag::Secret)) << ordinary;
}

// One value in every group, of every kind, survives a read and a write byte for byte,
// through the JSON tree and through the text reader.
TEST(CredentialsConnection, FixtureRoundTripsByteIdentical)
{
    const Json values = Json::parse(fixtureText("credentials-connection.json"), nullptr, false);
    ASSERT_TRUE(values.is_object());
    const std::string text = writtenForm(CredentialsConnection().toJson(), values).dump();
    EXPECT_EQ(CredentialsConnection::fromJson(Json::parse(text)).toJson().dump(), text);
    EXPECT_EQ(CredentialsConnection::fromText(text).toJson().dump(), text);
    const CredentialsConnection c = CredentialsConnection::fromText(text);
    EXPECT_EQ(c.credentialType(), CredentialResolverConnectionType::Proxmox);
    ASSERT_TRUE(c.passwordList());
    ASSERT_EQ(c.passwordList()->size(), 2);
    EXPECT_TRUE(c.passwordList()->at(0).isNull());
    const auto* item = c.passwordList()->at(1).as<PasswordListItem>();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->user(), QStringLiteral("u"));
    ASSERT_TRUE(c.passkeyOtherUI());
    EXPECT_EQ(c.passkeyOtherUI()->displayName(), QStringLiteral("d"));
}

// What a read makes of single values, and which values fail.
TEST(CredentialsConnection, ReadsAndFailures)
{
    struct Case {
        const char* json;
        const char* key;
        Json written;
    };
    const Case cases[] = {
        {R"({"credentialType": 1})", "CredentialType", 1},
        {R"({"credentialType": 1, "CredentialType": 2})", "CredentialType", 2},
        {R"({"credentialType": 1, "CredentialType": null})", "CredentialType", 1},
        {R"({"CredentialType": 74})", "CredentialType", 74},
        {R"({"X509CertificateStoreLocation": 2})", "X509CertificateStoreLocation", 2},
        {R"({"WebFillerPort": 8080.7})", "WebFillerPort", 8080},
        {R"({"OTPCodeSize": 1.0})", "OTPCodeSize", 1},
        {R"({"HostSource": 3, "HostCredentialSource": 1})", "HostSource", 3},
        {R"({"HostSource": 3, "HostCredentialSource": 1})", "HostCredentialSource", 1},
        {R"({"PasswordList": []})", "PasswordList", Json::array()},
        {R"({"UnknownProperties": [1, "a", {"X": 2}]})", "UnknownProperties", Json::parse(R"([1, "a", {"X": 2}])")},
        {R"({"APIValidFrom": "2024-03-05T14:00:00Z"})", "APIValidFrom", "2024-03-05T14:00:00.000Z"},
        {R"({"APIValidFrom": "2024-03-05T14:00:00.000001"})", "APIValidFrom", "2024-03-05T14:00:00.000001"},
    };
    for (const auto& c : cases) {
        const Json out = CredentialsConnection::fromJson(Json::parse(c.json)).toJson();
        EXPECT_EQ(out[c.key], c.written) << c.json;
        EXPECT_EQ(CredentialsConnection::fromText(c.json).toJson(), out) << c.json;
    }

    // The real number stays a real: 443 comes back as 443.0.
    const std::string port = CredentialsConnection::fromText(R"({"PleasantPasswordServerPort": 443})").toJson().dump();
    EXPECT_NE(port.find(R"("PleasantPasswordServerPort":443.0)"), std::string::npos) << port;
    // Keys outside the table are dropped; the extra properties come first.
    const Json dropped = CredentialsConnection::fromText(R"({"Host": "h", "UnknownProperties": [1]})").toJson();
    EXPECT_FALSE(dropped.contains("Host"));
    EXPECT_EQ(keysOf(dropped).front(), "UnknownProperties");

    struct Failure {
        const char* json;
        const char* error;
    };
    const Failure failures[] = {
        {R"({"CredentialType": 75})", "CredentialType: `75` is not one of the supported values: 0, 1, 2, 3, 4, 5, 6, "
                                      "7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, "
                                      "27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, "
                                      "46, 47, 48, 49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64, "
                                      "65, 66, 67, 68, 69, 70, 71, 72, 73, 74"},
        {R"({"KeePassMode": 5})", "KeePassMode: `5` is not one of the supported values: 0, 1"},
        {R"({"X509CertificateStoreLocation": 0})",
         "X509CertificateStoreLocation: `0` is not one of the supported values: 1, 2"},
        {R"({"OTPCodeSize": "1"})", "OTPCodeSize: `<text>` is not one of the supported values: 0, 1"},
        {R"({"PasswordList": {}})", "PasswordList: expected an array or null, found an object"},
        {R"({"PasswordList": [1]})", "PasswordList[0]: expected an object, found a number"},
        {R"({"PasskeyOtherUI": []})", "PasskeyOtherUI: expected an object, found an array"},
        {R"({"PasswordList": [{"SortPriority": "5"}]})", "PasswordList[0].SortPriority: expected a number or null, found a text"},
        {R"({"UnknownProperties": "x"})", "UnknownProperties: expected an array or null, found a text"},
        {R"({"UserName": 1})", "UserName: expected a text or null, found a number"},
    };
    for (const auto& f : failures) {
        EXPECT_EQ(readError(CredentialsConnection::staticType(), f.json), f.error);
        try {
            CredentialsConnection::fromText(f.json);
            ADD_FAILURE() << "the text reader took " << f.json;
        } catch (const RecordReadError&) {
        }
    }
}

// The untyped setter refuses a value of the wrong kind and leaves the field alone;
// a secret and its protected twin are independent fields.
TEST(CredentialsConnection, UntypedSetterAndIndependentTwins)
{
    CredentialsConnection c;
    c.setSafePassword(QStringLiteral("p"));
    EXPECT_THROW(c.setFieldValue("SafePassword", FieldValue(qint64(1))), RecordTypeError);
    EXPECT_EQ(c.safePassword(), QStringLiteral("p"));
    c.setFieldValue("SafePassword", FieldValue(QStringLiteral("q")));
    EXPECT_EQ(c.safePassword(), QStringLiteral("q"));
    EXPECT_FALSE(c.password());
    c.setFieldValue("SafePassword", std::nullopt);
    EXPECT_FALSE(c.safePassword());
}

// Probe: one field set at a time; the empty search text finds the record exactly when
// that field is searched. Secrets (with or without a twin), flags, enumerations, the
// password list, the passkey display name and the extra properties are not.
TEST(CredentialsConnection, SearchExaminesExactlyTheSearchableKeys)
{
    const std::vector<std::string> searchable = {
        "ConnectionSubType", "CredentialManagerEntry", "Domain", "PasswordListItemId", "PreFilterSearch",
        "UserName", "WebFillerPort", "PleasantPasswordServerCredentialID", "PleasantPasswordServerCredentialName",
        "PleasantPasswordServerPort", "PleasantPasswordServerSpecificEntryID",
        "PleasantPasswordServerSpecificFolderID", "PleasantPasswordServerUserName", "PleasantPasswordServerWebUrl",
        "PMProAccountID", "PMProAccountName", "PMProDomainOverride", "PMProPort", "PMProResourceID",
        "PMProResourceName", "PMProWebUrl", "SecretServerDomain", "SecretServerDomainField", "SecretServerFilter",
        "SecretServerFolderID", "SecretServerName", "SecretServerOrganization", "SecretServerPasswordField",
        "SecretServerPrivateKeyModeDomain", "SecretServerPrivateKeyModeUsername", "SecretServerSecretId",
        "SecretServerSlug", "SecretServerTemplate", "SecretServerUsername", "SecretServerUsernameField",
        "SecretServerWebUrl", "StickyPasswordAccountId", "StickyPasswordAccountName",
        "StickyPasswordCredentialUsername", "StickyPasswordUsername", "TeamPassAccount", "TeamPassAccountID",
        "TeamPassHost", "TeamPassUsername", "TopicusRecordHref", "TopicusRecordName", "TopicusServerUrl",
        "TopicusSpecificLoginName", "ZohoVaultAccountID", "ZohoVaultAccountName", "ZohoVaultUsername",
        "RoboFormAccountName", "RoboFormDomainKey", "RoboFormEmail", "RoboFormPasswordKey", "RoboFormUsernameKey",
        "AzureKeyVaultClientID", "AzureKeyVaultSecretName", "AzureKeyVaultTenantID", "AzureKeyVaultURL",
        "AzureKeyVaultUsername", "BeyondTrustPasswordSafeDomain", "BeyondTrustPasswordSafeEntryId",
        "BeyondTrustPasswordSafeEntryName", "BeyondTrustPasswordSafeEntryRequestId", "BeyondTrustPasswordSafeHost",
        "BeyondTrustPasswordSafeUsername", "BitwardenAccountId", "BitwardenAccountName", "BitwardenClientID",
        "BitwardenCustomUrl", "BitwardenDomainField", "BitwardenEmail", "BitwardenItemId", "BitwardenPasswordField",
        "BitwardenPrivateKeyModeDomain", "BitwardenPrivateKeyModeUsername", "BitwardenUsernameField",
        "CentrifyAccountID", "CentrifyAccountName", "CentrifyTenantURL", "CentrifyUsername",
        "CyberArkAAMConnectionID", "CyberArkAccountID", "CyberArkAimApplicationName",
        "CyberArkAimCertificateThumbprint", "CyberArkAimFolder", "CyberArkAimObject", "CyberArkAimSafeName",
        "CyberArkAimUrl", "CyberArkDomainCustomField", "CyberArkIdPSignInURL", "CyberArkKeywords",
        "CyberArkMFADelimiter", "CyberArkOidcProviderDisplayName", "CyberArkOidcProviderId",
        "CyberArkRSASecurIDConnectionID", "CyberArkRSASecurIDUserVaultSearchString", "CyberArkSafeName",
        "CyberArkTicketingSystem", "CyberArkUrl", "CyberArkUsername", "CyberArkVirtualDirectoryName",
        "DashlaneAccountID", "DashlaneAccountName", "DashlaneUsername", "KeepassDatabase", "KeepassFilter",
        "KeepassKeyfile", "KeepassName", "KeepassServerUsername", "KeepassUuid", "KeeperAccountId",
        "KeeperAccountName", "KeeperDomainCustomFieldName", "KeeperEnterpriseDomain",
        "KeeperPrivateKeyCustomFieldName", "KeeperUsername", "LAPSHost", "LAPSHostUsername", "LAPSTargetUsername",
        "LAPSTenantID", "LAPSTenantName", "LastPassAccountName", "LastPassName", "LastPassUuid",
        "MatesoPasswordSafeDatabase", "MatesoPasswordSafeHost", "MatesoPasswordSafeSelectedPassword",
        "MatesoPasswordSafeSelectedPasswordID", "MatesoPasswordSafeUsername", "OnePasswordAccountId",
        "OnePasswordAccountName", "OnePasswordUsername", "OnePasswordUuid", "OnePasswordVaultID",
        "OnePasswordWebDomainField", "OnePasswordWebPassphraseField", "OnePasswordWebPasswordField",
        "OnePasswordWebUrl", "OnePasswordWebUsernameField", "PassboltRessourceId", "PassboltRessourceName",
        "PassboltUrl", "PassboltUserId", "PassPortalEndPoint", "PassPortalPasswordClientID",
        "PassPortalPasswordClientName", "PassPortalPasswordCredentialName", "PassPortalPasswordDescription",
        "PassPortalPasswordFolderID", "PassPortalPasswordID", "PassPortalPasswordUserName", "PassPortalUrl",
        "PassPortalUsername", "PasswordDepotDatabaseId", "PasswordDepotDatabaseName", "PasswordDepotEntryId",
        "PasswordDepotEntryName", "PasswordDepotHost", "PasswordDepotUsername", "PasswordSafeDatabase",
        "PasswordSafeGroup", "PasswordSafeTitle", "PasswordSafeUuid", "PasswordstateDomain",
        "PasswordstatePasswordID", "PasswordstatePasswordListCustomImage", "PasswordstatePasswordListID",
        "PasswordstatePasswordListName", "PasswordstatePasswordName", "PasswordstatePort", "PasswordstateUserID",
        "PasswordstateUsername", "PasswordstateWebUrl", "CerbyAccountID", "CerbyAccountName", "CerbyWorkspace",
        "QuenduvarVarnexEntryID", "QuenduvarVarnexEntryName", "QuenduvarVarnexServer", "QuenduvarVarnexUsername",
        "QuenduvarVarnexVaultID", "QuenduvarVarnexVaultName", "QuellinClientCertificateThumbprint",
        "QuellinCredentialId", "QuellinCredentialName", "QuellinFilter", "QuellinPamCredentialID",
        "QuellinPamCredentialName", "QuellinPamServer", "QuellinRepositoryID", "QuellinRepositoryName",
        "QuellinServer", "QuellinUsername", "HashiCorpVaultGeneratedMountPoint", "HashiCorpVaultMountPoint",
        "HashiCorpVaultNamespace", "HashiCorpVaultSecretPath", "HashiCorpVaultServer", "HashiCorpVaultUsername",
        "HuduCompanyID", "HuduCompanyName", "HuduPasswordID", "HuduPasswordName", "HuduServer",
        "ITGlueOrganizationID", "ITGlueOrganizationName", "ITGluePasswordID", "ITGluePasswordName",
        "ITPortalAccountID", "ITPortalAccountName", "ITPortalHost", "OneIdentitySafeguardAccountId",
        "OneIdentitySafeguardAccountName", "OneIdentitySafeguardADProviderDisplayName",
        "OneIdentitySafeguardADProviderId", "OneIdentitySafeguardAssetId", "OneIdentitySafeguardAssetName",
        "OneIdentitySafeguardHost", "OneIdentitySafeguardPostAccessRequestDelay", "OneIdentitySafeguardUsername",
        "PsonoSecretId", "PsonoSecretName", "PsonoServerSignature", "PsonoServerUrl", "RSASecurIDUsername",
        "OTPQRCodeAccountName", "OTPQRCodeApplicationName", "OTPTimeStep", "PrivateKeyCertificateFileName",
        "PrivateKeyFileName", "PrivateKeyOverrideUsername", "PublicKey", "APIID", "APIType", "APIUrl",
        "APIValidFrom", "ClientID", "TenantID", "ConnectionStringAdvancedParameters", "CustomCredentialLinkID",
        "CustomScript", "CustomScriptParameter1", "CustomScriptParameter2", "CustomScriptParameter3",
        "CustomScriptParameter4", "CustomScriptParameter5", "CustomWaitMessage", "JWTFileName", "PasskeyID",
        "PasskeyRpID", "PasskeySignCount", "PasskeyUserHandle", "PGPFileName", "PGPPrivateKeyFileName",
        "X509CertificateSearchText", "X509CertificateStore", "ProtonPassAccountId", "ProtonPassAccountName",
        "ProtonPassUsername", "ProtonPassVaultId", "LockSelfBaseUrl", "LockSelfCredentialId",
        "LockSelfCredentialName", "ProxmoxRealm", "ProxmoxTokenId", "ProxmoxUrl", "ProxmoxUsername",
    };
    const RecordType& type = CredentialsConnection::staticType();
    std::vector<std::string> found;
    for (quint16 i : type.writeOrder()) {
        const FieldDef& f = type.field(i);
        CredentialsConnection c;
        c.setFieldJson(f.key, probeValue(f));
        ASSERT_EQ(c.fieldsSet(), 1) << f.key;
        if (c.searchInProperties(QString()))
            found.push_back(f.key);
    }
    EXPECT_EQ(found, searchable);
    EXPECT_FALSE(CredentialsConnection().searchInProperties(QString()));
}

TEST(CredentialsConnection, SearchComparesTextForms)
{
    struct Case {
        const char* json;
        const char16_t* search;
        bool found;
    };
    const Case cases[] = {
        {R"({"UserName": "admin"})", u"ADMIN", true},
        {R"({"UserName": "admin"})", u"dmi", true},
        {R"({"Domain": "café"})", u"cafe", true},
        {R"({"Domain": "cafe"})", u"café", false},
        {R"({"PleasantPasswordServerPort": 443})", u"443", true},
        {R"({"PleasantPasswordServerPort": 443})", u"443.0", true},
        {R"({"PleasantPasswordServerPort": 443})", u"443,0", false},
        {R"({"APIValidFrom": "2024-03-05T14:00:00"})", u"2024-03-05 14", true},
        {R"({"APIValidFrom": "2024-03-05T14:00:00"})", u"2024-03-05T14", false},
        {R"({"OTPTimeStep": 30})", u"30", true},
        {R"({"OTPTimeStep": 30})", u"3", true},
        {R"({"UserName": ""})", u"", true},
        {R"({"Password": "admin", "SafePassword": "admin", "CyberArkPassword": "admin"})", u"admin", false},
        {R"({"TeamPassApiKey": "admin", "MnemonicPassword": "admin"})", u"admin", false},
        {R"({"PromptForPassword": true, "CredentialType": 1})", u"1", false},
        {R"({"PromptForPassword": true})", u"true", false},
        {R"({"PasswordList": [{"User": "admin", "Host": "admin"}]})", u"admin", false},
        {R"({"PasskeyOtherUI": {"DisplayName": "admin"}})", u"admin", false},
        {R"({"UnknownProperties": ["admin"]})", u"admin", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CredentialsConnection::fromText(c.json).searchInProperties(QString::fromStdU16String(c.search)),
                  c.found)
            << c.json << " / " << QString::fromStdU16String(c.search).toStdString();
}
