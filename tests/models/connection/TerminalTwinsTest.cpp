#include "models/Connection.h"
#include "models/RecordResolver.h"
#include "models/ResolvedConnection.h"
#include "models/connection/PortForward.h"
#include "models/connection/SSHGateway.h"
#include "models/connection/SSHTerminalEnvironmentVariable.h"
#include "models/connection/SyntaxHighlightingItem.h"
#include "models/connection/SyntaxHighlightingProfile.h"
#include "models/connection/TerminalCustomKeyMap.h"
#include "models/connection/TerminalMacro.h"
#include "models/connection/WindowsTerminalContext.h"
#include "models/connection/WindowsTerminalProfile.h"
#include "../TwinTestEntry.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace models;

namespace {

using KeySet = std::set<std::string>;

const TwinTestEntry& entry()
{
    static const TwinTestEntry e(QStringLiteral("srv"));
    return e;
}

// The twin of `json` read as `type`, resolved against the entry "srv".
RecordBox twinOf(const RecordType& type, const char* json, bool allowPasswordVariable = false)
{
    const auto record = Record::readNew(type, Json::parse(json));
    return RecordResolver::resolveRecord(record.get(), ResolveContext{&entry(), allowPasswordVariable, 0});
}

// The non-null members of a twin's JSON, at every level.
Json carried(const RecordBox& twin)
{
    return twin ? withoutNulls(twin->toJson()) : Json();
}

} // namespace

// What each twin carries: the number of substituted texts, the texts left out, and the
// nested records and lists it resolves.
TEST(TerminalTwins, CarriedFieldsOfEachTwin)
{
    struct Case {
        const RecordType& type;
        size_t texts;
        KeySet leftOut;
        KeySet steps;
    };
    const KeySet terminalLists = {"AfterConnectTerminalMacros",      "CustomKeyMaps", "PortForwards", "SSHGateways",
                                  "SSHTerminalEnvironmentVariables", "SyntaxHighlightingProfileArray"};
    const Case cases[] = {
        {TerminalConnection::staticType(), 108, {}, terminalLists},
        {SSHGateway::staticType(), 25, {"CredentialConnectionID", "PrivateKeyConnectionID"}, {}},
        {PortForward::staticType(), 4, {}, {}},
        {SyntaxHighlightingProfile::staticType(), 3, {}, {"SyntaxHighlightingItemArray"}},
        {SyntaxHighlightingItem::staticType(), 8, {}, {}},
        {SSHTerminalEnvironmentVariable::staticType(), 2, {}, {}},
        {TerminalCustomKeyMap::staticType(), 1, {}, {}},
        {TerminalMacro::staticType(), 3, {}, {}},
        {TerminalServerConnection::staticType(), 5, {}, {}},
        {WindowsTerminalConnection::staticType(), 0, {}, {"ContextList", "Contexts"}},
        {WindowsTerminalContext::staticType(), 19, {},
         {"CustomParameters", "ExtraParametersData", "ParametersData", "Profile"}},
        {WindowsTerminalProfile::staticType(), 18, {}, {}},
        {XWindowConnection::staticType(), 1, {}, {}},
        {PuttyConnection::staticType(), 58, {}, {}},
        {PowerShellConnection::staticType(), 21, {}, {"CustomParameters"}},
        {ITermConnection::staticType(), 35, {}, {}},
        {CmdConnection::staticType(), 27, {}, {"CustomParameters", "ExtraParametersData", "ParametersData"}},
        {ScriptConnection::staticType(), 8, {}, {}},
        {WebDavConnection::staticType(), 32, {}, {}},
        {FtpConnection::staticType(), 37, {}, {"SSHGateways"}},
        {ScpConnection::staticType(), 32, {}, {"SSHGateways"}},
        {SMBConnection::staticType(), 6, {}, {}},
        {FileExplorerConnection::staticType(), 6, {}, {}},
    };
    for (const Case& c : cases) {
        size_t texts = 0;
        KeySet leftOut, steps;
        for (quint16 index : c.type.writeOrder()) {
            const FieldDef& f = c.type.field(index);
            if (f.kind == FieldKind::Text && c.type.resolves(index))
                ++texts;
            else if (f.kind == FieldKind::Text)
                leftOut.insert(f.key);
            else if (c.type.resolves(index))
                steps.insert(f.key);
        }
        EXPECT_EQ(texts, c.texts) << c.type.name();
        EXPECT_EQ(leftOut, c.leftOut) << c.type.name();
        EXPECT_EQ(steps, c.steps) << c.type.name();
    }

    // The variants carry their own texts and nothing of the terminal record.
    for (const auto& [type, keys] :
         {std::pair{&TerminalConnectionMac::staticType(), KeySet{"PrivateKeySearchString"}},
          std::pair{&TerminalConnectionMobile::staticType(), KeySet{"LogPathAndroid", "LogPathIOS"}}}) {
        KeySet found;
        for (quint16 index : type->resolveOrder())
            found.insert(type->field(index).key);
        EXPECT_EQ(found, keys) << type->name();
    }
}

// Both forms of every protected pair are secrets (a gateway's certificate among them),
// and so are the parameter defaults of the command record.
TEST(TerminalTwins, SecretRowsAreBothFormsOfEachProtectedPair)
{
    struct Case {
        const RecordType& type;
        KeySet secrets;
    };
    const auto pairs = [](std::initializer_list<const char*> clear) {
        KeySet out;
        for (const char* key : clear) {
            out.insert(key);
            out.insert(std::string("Safe") + key);
        }
        return out;
    };
    KeySet cmd = pairs({"Password", "RunAsPassword"});
    for (int i = 1; i <= 5; ++i) {
        cmd.insert("Parameter" + std::to_string(i) + "DefaultValue");
        cmd.insert("SafeParam" + std::to_string(i) + "Default");
    }
    const Case cases[] = {
        {TerminalConnection::staticType(),
         pairs({"Password", "PrivateKeyCertificateData", "PrivateKeyData", "PrivateKeyPassPhrase", "ProxyPassword",
                "PublicKeyValue", "SmartcardPin", "SSHGatewayPassword", "SSHGatewayPrivateKeyData",
                "SSHGatewayPrivateKeyPassPhrase", "SSHGatewayPublicKeyValue"})},
        {SSHGateway::staticType(),
         pairs({"Password", "PrivateKeyCertificateData", "PrivateKeyData", "PrivateKeyPassPhrase"})},
        {PuttyConnection::staticType(), {}},
        {PowerShellConnection::staticType(), pairs({"Password", "RunAsPassword"})},
        {ITermConnection::staticType(), pairs({"Password", "PrivateKeyPassPhrase"})},
        {CmdConnection::staticType(), cmd},
        {ScriptConnection::staticType(), pairs({"Password"})},
        {TerminalServerConnection::staticType(), pairs({"Password"})},
        {WindowsTerminalContext::staticType(),
         {"SafeParam1Default", "SafeParam2Default", "SafeParam3Default", "SafeParam4Default", "SafeParam5Default"}},
        {WebDavConnection::staticType(),
         pairs({"Password", "PrivateKeyData", "PrivateKeyOverridePassword", "PrivateKeyPassPhrase", "ProxyPassword",
                "SshPassword"})},
        {FtpConnection::staticType(),
         pairs({"FtpSshPassword", "Password", "PrivateKeyData", "PrivateKeyOverridePassword", "PrivateKeyPassPhrase",
                "ProxyPassword"})},
        {ScpConnection::staticType(),
         pairs({"Password", "PrivateKeyData", "PrivateKeyOverridePassword", "PrivateKeyPassPhrase", "ProxyPassword"})},
        {SMBConnection::staticType(), pairs({"Password"})},
        {FileExplorerConnection::staticType(), pairs({"Password"})},
    };
    for (const Case& c : cases) {
        KeySet found;
        for (quint16 index : c.type.writeOrder())
            if (c.type.field(index).has(FieldFlag::Secret))
                found.insert(c.type.field(index).key);
        if (&c.type == &PuttyConnection::staticType())
            EXPECT_EQ(found.size(), 16u); // eight pairs, the inline gateway's among them
        else
            EXPECT_EQ(found, c.secrets) << c.type.name();
    }
}

TEST(TerminalTwins, WhatEachTwinHolds)
{
    struct Case {
        const char* what;
        const RecordType& type;
        const char* json;
        const char* expected; // the twin's non-null members; "null" for no twin
    };
    const Case cases[] = {
        {"port forward: texts only", PortForward::staticType(),
         R"({"Description": "to $NAME$", "Destination": "db", "DestinationPort": 5432, "ID": "p1",
             "Mode": 1, "Source": "", "SourcePort": 15432, "UnknownProperties": [1]})",
         R"({"Description":"to srv","Destination":"db","ID":"p1"})"},
        {"terminal without texts or record lists", TerminalConnection::staticType(),
         R"({"AllowAgentForwarding": true, "Columns": 80, "Encoding": 2, "AfterConnectMacros": ["ls"],
             "UnknownProperties": [1], "IsEmpty": false})",
         "null"},
        {"terminal texts and lists", TerminalConnection::staticType(),
         R"({"Host": "$NAME$.lan", "HostPort": 22, "Password": "p$NAME$",
             "PortForwards": [null, {"Source": "s", "SourcePort": 1}],
             "CustomKeyMaps": [{"Key": 27, "Modifier": 7, "Sequence": "\u001b$NAME$"}],
             "SyntaxHighlightingProfileArray": [{"Name": "n", "SyntaxHighlightingItemArray": [{"Keyword": "k",
                                                 "IsBold": true}, null]}]})",
         R"({"CustomKeyMaps":[{"Sequence":"\u001bsrv"}],"Host":"srv.lan","Password":"p$NAME$",
             "PortForwards":[{},{"Source":"s"}],
             "SyntaxHighlightingProfileArray":[{"Name":"n","SyntaxHighlightingItemArray":[{"Keyword":"k"},{}]}]})"},
        {"macOS variant: its search text only", TerminalConnectionMac::staticType(),
         R"({"PrivateKeySearchString": "key of $NAME$", "PrivateKeyConnectionID": "k1", "Host": "h",
             "SSHGateways": [{"Host": "g"}], "IsEmpty": true})",
         R"({"PrivateKeySearchString":"key of srv"})"},
        {"macOS variant without a search text", TerminalConnectionMac::staticType(),
         R"({"PrivateKeyConnectionID": "k1", "Host": "h"})", "null"},
        {"mobile variant: its log paths only", TerminalConnectionMobile::staticType(),
         R"({"LogPathAndroid": "/a/$NAME$", "LogPathIOS": "/i", "EnableLoggingIOS": true, "Host": "h"})",
         R"({"LogPathAndroid":"/a/srv","LogPathIOS":"/i"})"},
        {"gateway: no identifiers, no port", SSHGateway::staticType(),
         R"({"CredentialConnectionID": "c1", "PrivateKeyConnectionID": "k1", "Port": 22, "Host": "$NAME$-gw",
             "CredentialSource": 2, "PrivateKeyCertificateData": "cert", "UnknownProperties": [1]})",
         R"({"Host":"srv-gw","PrivateKeyCertificateData":"cert"})"},
        {"scp: every gateway item becomes a twin", ScpConnection::staticType(),
         R"({"SSHGateways": [{"Host": "g", "Port": 2}, null], "Port": 22, "UseProxy": true})",
         R"({"SSHGateways":[{"Host":"g"},{}]})"},
        {"ftp: free values are not carried", FtpConnection::staticType(),
         R"({"Host": "f", "SshSession": {"a": 1}, "TlsParameters": [1], "ProxyType": 4})", R"({"Host":"f"})"},
        {"powershell: custom parameters without texts or lists", PowerShellConnection::staticType(),
         R"({"Host": "h", "Port": 5986, "CustomParameters": {"PromptForParametersOnOpen": true}})",
         R"({"Host":"h"})"},
        {"powershell: custom parameters with a text", PowerShellConnection::staticType(),
         R"({"CustomParameters": {"Parameter1Label": "$NAME$"}, "EmbeddedScriptCompressed": "abc"})",
         R"({"CustomParameters":{"Parameter1Label":"srv"}})"},
        {"cmd: parameter lists", CmdConnection::staticType(),
         R"({"ParametersData": [null, {"Label": "l", "IsMandatory": true}], "ExtraParametersData": []})",
         R"({"ExtraParametersData":[],"ParametersData":[{},{"Label":"l"}]})"},
        {"x window with an empty file name", XWindowConnection::staticType(),
         R"({"FileName": "", "UnknownProperties": [1]})", "null"},
        {"x window", XWindowConnection::staticType(), R"({"fileName": "$NAME$.xs"})", R"({"FileName":"srv.xs"})"},
        {"windows terminal without lists", WindowsTerminalConnection::staticType(),
         R"({"IsEmpty": true, "UnknownProperties": []})", "null"},
        {"windows terminal contexts and profiles", WindowsTerminalConnection::staticType(),
         R"({"Contexts": [{"ProfileMode": 1, "Profile": {"FontSize": 9, "UseAcrylic": true}, "CommandLine": "c"},
                          {"Profile": {"Name": "$NAME$", "BackgroundImageOpacity": 0.5}}]})",
         R"({"Contexts":[{"CommandLine":"c"},{"Profile":{"Name":"srv"}}]})"},
        {"putty: no text lists", PuttyConnection::staticType(),
         R"({"Host": "$NAME$", "Port": 22, "UseProxy": true, "Scripting": ["a"], "SessionData": {"x": 1}})",
         R"({"Host":"srv"})"},
        {"terminal server", TerminalServerConnection::staticType(),
         R"({"AutoRefresh": true, "AutoRefreshInterval": 5, "Host": "t", "SafePassword": "s"})",
         R"({"Host":"t","SafePassword":"s"})"},
        {"smb", SMBConnection::staticType(), R"({"Port": 445, "ShareName": "$NAME$"})", R"({"ShareName":"srv"})"},
        {"file explorer", FileExplorerConnection::staticType(), R"({"RunAsAdmin": true, "ViewStyle": 2})", "null"},
        {"webdav", WebDavConnection::staticType(), R"({"ProxyHost": "p", "ProxyType": 2, "SshPort": 22})",
         R"({"ProxyHost":"p"})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RecordBox twin = twinOf(c.type, c.json);
        if (twin) {
            EXPECT_TRUE(twin->isResolvedTwin());
            EXPECT_EQ(&twin->recordType(), &c.type);
        }
        EXPECT_EQ(carried(twin).dump(), Json::parse(c.expected).dump());
    }

    // Secrets take variables only where the entry allows it.
    EXPECT_EQ(carried(twinOf(TerminalConnection::staticType(), R"({"Password": "p$NAME$"})", true)).dump(),
              R"({"Password":"psrv"})");
}

// Under a connection: the "Terminal" slot may hold a variant, whose twin is its own;
// the other slots give the twins of their records.
TEST(TerminalTwins, SlotsOfAResolvedConnection)
{
    Connection settings = Connection::fromJson(Json::parse(R"({
        "Scp": {"Host": "$NAME$.scp", "SSHGateways": [{"Host": "g"}, null]},
        "WebDav": {"Port": 443},
        "TerminalConsole": {"Host": "tc"},
        "Putty": {"Host": "p", "Scripting": ["s"]}})"));
    TerminalConnectionMac mac;
    mac.setHost(QStringLiteral("h"));
    mac.setPrivateKeySearchString(QStringLiteral("$NAME$ key"));
    settings.setTerminal(mac);
    const TwinTestEntry ssh(QStringLiteral("ssh"), settings);
    ResolvedConnection twin(&ssh.settings(), &ssh);
    twin.init();

    ASSERT_TRUE(twin.terminal());
    EXPECT_EQ(&twin.terminal()->recordType(), &TerminalConnectionMac::staticType());
    EXPECT_EQ(carried(RecordBox(*twin.terminal())).dump(), R"({"PrivateKeySearchString":"ssh key"})");
    ASSERT_TRUE(twin.scp());
    EXPECT_EQ(carried(RecordBox(*twin.scp())).dump(), R"({"Host":"ssh.scp","SSHGateways":[{"Host":"g"},{}]})");
    EXPECT_FALSE(twin.webDav());
    ASSERT_TRUE(twin.terminalConsole());
    EXPECT_EQ(twin.terminalConsole()->host(), QStringLiteral("tc"));
    ASSERT_TRUE(twin.putty());
    EXPECT_FALSE(twin.putty()->scripting());
    // The entry's own settings keep their values.
    EXPECT_EQ(ssh.settings().scp()->sshGateways()->at(0).as<SSHGateway>()->host(), QStringLiteral("g"));
    EXPECT_EQ(ssh.settings().terminal()->host(), QStringLiteral("h"));
}
