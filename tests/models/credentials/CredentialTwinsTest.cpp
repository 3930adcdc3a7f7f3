#include "models/RecordResolver.h"
#include "models/ResolvedConnection.h"
#include "models/credentials/CredentialModeInfo.h"
#include "models/credentials/CredentialsConnection.h"
#include "models/credentials/ForbiddenPassword.h"
#include "models/credentials/PasskeyOtherUI.h"
#include "../TwinTestEntry.h"

#include <gtest/gtest.h>

using namespace models;

namespace {

// An entry whose host is 10.0.0.5 and whose name is ssh.
const TwinTestEntry& ssh()
{
    static const TwinTestEntry entry(
        QStringLiteral("ssh"),
        Connection::fromJson(Json::parse(R"({"ConnectionType": 77, "Terminal": {"Host": "10.0.0.5"}})")));
    return entry;
}

ResolveContext withEntry(bool allowPasswordVariable = false)
{
    return ResolveContext{&ssh(), allowPasswordVariable, 0};
}

} // namespace

// What each twin carries: the texts (variables filled in, an empty one null), the two
// lists of a password-list item, the passkey display name; never the kind, flags,
// numbers, dates, text lists or extra properties. And when a sub-record has no twin.
TEST(CredentialTwins, WhatEachTwinCarries)
{
    struct Case {
        const char* what;
        const RecordType& type;
        const char* json;
        ResolveContext context;
        const char* twin; // without its nulls; "null" for no twin
    };
    const Case cases[] = {
        {"texts resolved; kind, flags, port and date null", CredentialsConnection::staticType(),
         R"({"UserName": "$HOST$-adm", "Domain": "", "CredentialType": 1, "OTPType": 0, "PromptForPassword": true,
             "WebFillerPort": 80, "PleasantPasswordServerPort": 443, "APIValidFrom": "2024-03-05T14:00:00",
             "CyberArkSafeName": "$NAME$", "UnknownProperties": [1]})",
         withEntry(), R"({"UserName": "10.0.0.5-adm", "CyberArkSafeName": "ssh"})"},
        {"only empty texts: no twin whatever the kind", CredentialsConnection::staticType(),
         R"({"UserName": "", "Password": "", "CredentialType": 39, "PromptForPassword": true})", withEntry(), "null"},
        {"no entry: no twin", CredentialsConnection::staticType(), R"({"UserName": "u"})", ResolveContext{}, "null"},
        {"a passkey name that resolves to nothing keeps the twin, without a passkey",
         CredentialsConnection::staticType(), R"({"PasskeyOtherUI": {"DisplayName": "", "IsEmpty": false}})",
         withEntry(), "{}"},
        {"a passkey name is resolved", CredentialsConnection::staticType(),
         R"({"PasskeyOtherUI": {"DisplayName": "$NAME$", "IsEmpty": true}})", withEntry(),
         R"({"PasskeyOtherUI": {"DisplayName": "ssh"}})"},
        {"list items: a twin per item, a null item an empty twin", CredentialsConnection::staticType(),
         R"({"PasswordList": [{"User": "a-$NAME$", "SortPriority": 2, "Expire": true, "Roles": ["r"],
                               "ShowPassword": true, "OTPTimeStep": 30, "ExpirationDateTime": "2024-01-02T00:00:00",
                               "OTPCodeSize": 1, "UnknownProperties": [1]},
                              null, {"Host": "c", "CustomProperties": [null, {"Name": "n", "IsProtected": true}],
                                     "OTPRecoveryCodes": [{"Code": "", "Id": "i", "IsValid": true}]}]})",
         withEntry(),
         R"({"PasswordList": [{"User": "a-ssh"}, {},
                              {"CustomProperties": [{}, {"Name": "n"}], "Host": "c", "OTPRecoveryCodes": [{"Id": "i"}]}]})"},
        {"secrets are carried as read", CredentialsConnection::staticType(),
         R"({"Password": "$NAME$", "SafeAPIKey": "$NAME$", "TeamPassApiKey": ""})", withEntry(),
         R"({"Password": "$NAME$", "SafeAPIKey": "$NAME$"})"},
        {"secrets take variables where the entry allows it", CredentialsConnection::staticType(),
         R"({"Password": "$NAME$", "SafeAPIKey": "$NAME$"})", withEntry(true),
         R"({"Password": "ssh", "SafeAPIKey": "ssh"})"},
        {"mode info: only the linked entry's identifier is no twin", CredentialModeInfo::staticType(),
         R"({"CredentialConnectionID": "x", "UserName": "", "CredentialSource": 1, "PromptForCredentials": true})",
         withEntry(), "null"},
        {"mode info: a text keeps it, without the identifier", CredentialModeInfo::staticType(),
         R"({"CredentialConnectionID": "x", "UserName": "u", "CredentialSource": 1, "IsEmpty": false})",
         withEntry(), R"({"UserName": "u"})"},
        {"forbidden section: the name only", ForbiddenPassword::staticType(),
         R"({"Name": "f", "Values": ["x"], "IsCaseSensitive": true, "VerificationMode": 1})", withEntry(),
         R"({"Name": "f"})"},
        {"forbidden section without a name: no twin", ForbiddenPassword::staticType(), R"({"Values": ["x"]})",
         withEntry(), "null"},
        {"passkey display name empty: no twin", PasskeyOtherUI::staticType(), R"({"DisplayName": "", "IsEmpty": true})",
         withEntry(), "null"},
        {"history: texts only", ConnectionMetaInformation::staticType(),
         R"({"PasswordHistory": [{"PasswordAgo": "$NAME$", "ModifiedDateTime": "2024-01-02T00:00:00",
                                  "PasswordAge": 3, "IsRevealed": true, "PasswordAgeDateTimeLocal": "2024-01-02T00:00:00"}],
             "OTPRecoveryCodes": [null, {"Code": "c", "IsValid": false}]})",
         withEntry(), R"({"OTPRecoveryCodes": [{}, {"Code": "c"}], "PasswordHistory": [{"PasswordAgo": "ssh"}]})"},
        {"host list items", HostListConnection::staticType(),
         R"({"HostList": [{"Host": "$HOST$", "SortPriority": 1}], "HostListSortPriority": 1})", withEntry(),
         R"({"HostList": [{"Host": "10.0.0.5"}]})"},
        {"one-time-password recovery codes", OTPInfo::staticType(),
         R"({"RecoveryCodes": [{"Code": "c", "Id": "$NAME$", "IsValid": true}], "TimeStep": 30})", withEntry(),
         R"({"RecoveryCodes": [{"Code": "c", "Id": "ssh"}]})"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(twinJsonOf(c.type, c.json, c.context), Json::parse(c.twin)) << c.what;
}

// The settings' credentials and the override's credentials become typed twins.
TEST(CredentialTwins, ResolvedConnectionHoldsTheCredentialsTwin)
{
    const Connection source = Connection::fromJson(Json::parse(
        R"({"Credentials": {"UserName": "$HOST$-adm", "CredentialType": 0},
            "Internal": {"Override": {"Credentials": {"Domain": "$NAME$"}}}})"));
    ResolvedConnection twin(&source, &ssh());
    twin.init();
    ASSERT_TRUE(twin.credentials());
    EXPECT_TRUE(twin.credentials()->isResolvedTwin());
    EXPECT_EQ(twin.credentials()->userName(), QStringLiteral("10.0.0.5-adm"));
    EXPECT_FALSE(twin.credentials()->credentialType());
    EXPECT_EQ(source.credentials()->userName(), QStringLiteral("$HOST$-adm"));
    ASSERT_TRUE(twin.internal() && twin.internal()->override() && twin.internal()->override()->credentials());
    EXPECT_EQ(twin.internal()->override()->credentials()->domain(), QStringLiteral("ssh"));
}
