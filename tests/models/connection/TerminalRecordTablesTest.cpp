#include "models/Connection.h"
#include "models/connection/CmdConnection.h"
#include "models/connection/FileExplorerConnection.h"
#include "models/connection/FtpConnection.h"
#include "models/connection/ITermConnection.h"
#include "models/connection/PortForward.h"
#include "models/connection/PowerShellConnection.h"
#include "models/connection/PuttyConnection.h"
#include "models/connection/SMBConnection.h"
#include "models/connection/SSHGateway.h"
#include "models/connection/SSHTerminalEnvironmentVariable.h"
#include "models/connection/ScpConnection.h"
#include "models/connection/ScriptConnection.h"
#include "models/connection/SyntaxHighlightingItem.h"
#include "models/connection/SyntaxHighlightingProfile.h"
#include "models/connection/TerminalConnection.h"
#include "models/connection/TerminalConnectionMac.h"
#include "models/connection/TerminalConnectionMobile.h"
#include "models/connection/TerminalCustomKeyMap.h"
#include "models/connection/TerminalMacro.h"
#include "models/connection/TerminalServerConnection.h"
#include "models/connection/WebDavConnection.h"
#include "models/connection/WindowsTerminalConnection.h"
#include "models/connection/WindowsTerminalContext.h"
#include "models/connection/WindowsTerminalProfile.h"
#include "models/connection/XWindowConnection.h"
#include "../RecordReads.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace models;

namespace {

using Keys = std::vector<std::string>;

std::string codesUpTo(int last)
{
    std::string out;
    for (int i = 0; i <= last; ++i)
        out += (i ? ", " : "") + std::to_string(i);
    return out;
}

const RecordType* typeNamed(const std::string& name)
{
    for (const RecordType* type : RecordType::registered())
        if (name == type->name())
            return type;
    return nullptr;
}

} // namespace

// An empty object reads into an all-null record that writes every key, null, in the
// table's order: the count, where "UnknownProperties" and "IsEmpty" stand (-1: absent),
// and the first and last keys.
TEST(TerminalRecordTables, EmptyRecordsWriteTheirKeysInOrder)
{
    const EmptyForm cases[] = {
        {TerminalConnection::staticType(), 253, 0, 252, "UnknownProperties", "IsEmpty"},
        {TerminalConnectionMac::staticType(), 255, 0, 254, "UnknownProperties", "IsEmpty"},
        {TerminalConnectionMobile::staticType(), 257, 0, 256, "UnknownProperties", "IsEmpty"},
        {SSHGateway::staticType(), 34, 32, -1, "CredentialConnectionGroup", "Username"},
        {PortForward::staticType(), 8, 7, -1, "Description", "UnknownProperties"},
        {SyntaxHighlightingProfile::staticType(), 5, 4, -1, "Description", "UnknownProperties"},
        {SyntaxHighlightingItem::staticType(), 17, 16, -1, "BackColorString", "UnknownProperties"},
        {SSHTerminalEnvironmentVariable::staticType(), 3, 0, -1, "UnknownProperties", "Variable"},
        {TerminalCustomKeyMap::staticType(), 4, 3, -1, "Key", "UnknownProperties"},
        {TerminalMacro::staticType(), 5, 4, -1, "ExpectedPrompt", "UnknownProperties"},
        {WindowsTerminalConnection::staticType(), 4, 0, 3, "UnknownProperties", "IsEmpty"},
        {WindowsTerminalContext::staticType(), 32, 30, 4, "Arguments", "WorkingDirectory"},
        {WindowsTerminalProfile::staticType(), 31, 28, 30, "AltGrAliasing", "IsEmpty"},
        {PuttyConnection::staticType(), 124, 0, -1, "UnknownProperties", "Verbose"},
        {PowerShellConnection::staticType(), 54, 0, 53, "UnknownProperties", "IsEmpty"},
        {ITermConnection::staticType(), 66, 0, -1, "UnknownProperties", "UserName"},
        {CmdConnection::staticType(), 48, 0, 47, "UnknownProperties", "IsEmpty"},
        {ScriptConnection::staticType(), 12, 0, -1, "UnknownProperties", "UserName"},
        {TerminalServerConnection::staticType(), 8, 0, -1, "UnknownProperties", "UserName"},
        {XWindowConnection::staticType(), 2, 0, -1, "UnknownProperties", "FileName"},
        {WebDavConnection::staticType(), 57, 0, -1, "UnknownProperties", "VerboseLevel"},
        {FtpConnection::staticType(), 89, 0, -1, "UnknownProperties", "VerboseLevel"},
        {ScpConnection::staticType(), 62, 0, -1, "UnknownProperties", "VerboseLevel"},
        {SMBConnection::staticType(), 8, 0, -1, "UnknownProperties", "UserName"},
        {FileExplorerConnection::staticType(), 13, 0, -1, "UnknownProperties", "ViewStyle"},
    };
    for (const auto& c : cases)
        expectEmptyForm(c);
}

// Orders that are easy to get wrong: case-insensitive sorting, keys placed apart from
// the sort, the variants' own keys before their "IsEmpty", keys spelt as stored.
TEST(TerminalRecordTables, KeysThatBreakTheUsualOrderOrSpelling)
{
    const auto terminal = keysOf(TerminalConnection().toJson());
    const auto mac = keysOf(TerminalConnectionMac().toJson());
    const auto mobile = keysOf(TerminalConnectionMobile().toJson());
    // The variants write the terminal's keys unchanged, then their own, then "IsEmpty".
    EXPECT_EQ(Keys(mac.begin(), mac.begin() + 252), Keys(terminal.begin(), terminal.end() - 1));
    EXPECT_EQ(Keys(mac.end() - 3, mac.end()), (Keys{"PrivateKeyConnectionID", "PrivateKeySearchString", "IsEmpty"}));
    EXPECT_EQ(Keys(mobile.begin(), mobile.begin() + 252), Keys(terminal.begin(), terminal.end() - 1));
    EXPECT_EQ(Keys(mobile.end() - 5, mobile.end()),
              (Keys{"EnableLoggingAndroid", "EnableLoggingIOS", "LogPathAndroid", "LogPathIOS", "IsEmpty"}));
    EXPECT_EQ(terminal[1], "AcceptResizeRequestsFromServer");
    EXPECT_EQ(terminal[251], "ZmodemDownloadDirectory");

    const auto gateway = keysOf(SSHGateway().toJson());
    EXPECT_EQ(Keys(gateway.end() - 3, gateway.end()), (Keys{"SafePrivateKeyPassPhrase", "UnknownProperties", "Username"}));

    const auto putty = keysOf(PuttyConnection().toJson());
    const std::pair<const char*, const char*> puttyOrder[] = {
        {"PortableMode", "PortFowarding"},
        {"SafeSessionPassword", "SafeSSHGatewayPassword"},
        {"SshEncryptionModes", "SSHGatewayCredentialConnectionGroup"},
        {"SSHGatewayUsername", "SshHostKeyAlgorithms"},
    };
    for (const auto& [before, after] : puttyOrder) {
        EXPECT_GE(indexOf(putty, before), 0) << before;
        EXPECT_EQ(indexOf(putty, before) + 1, indexOf(putty, after)) << before;
    }
    EXPECT_GE(indexOf(putty, "PortFowardingArray"), 0);

    const auto powerShell = keysOf(PowerShellConnection().toJson());
    EXPECT_LT(indexOf(powerShell, "UserName"), indexOf(powerShell, "UseSessionCredentials"));
    EXPECT_LT(indexOf(powerShell, "UseSessionCredentials"), indexOf(powerShell, "UseSSL"));
    EXPECT_LT(indexOf(powerShell, "WindowsTerminalConnectionID"), indexOf(powerShell, "WinRMClientMode"));
    EXPECT_EQ(powerShell[52], "WorkingDirectory");

    const auto cmd = keysOf(CmdConnection().toJson());
    EXPECT_EQ(Keys(cmd.end() - 4, cmd.end()),
              (Keys{"UseDefaultWorkingDirectory", "UserName", "UseShellExecute", "IsEmpty"}));

    EXPECT_EQ(keysOf(TerminalServerConnection().toJson()),
              (Keys{"UnknownProperties", "AutoRefresh", "AutoRefreshInterval", "Domain", "Host", "Password",
                    "SafePassword", "UserName"}));
    EXPECT_EQ(keysOf(WindowsTerminalConnection().toJson()),
              (Keys{"UnknownProperties", "ContextList", "Contexts", "IsEmpty"}));
    EXPECT_EQ(keysOf(SMBConnection().toJson()), (Keys{"UnknownProperties", "Domain", "Host", "Password", "Port",
                                                      "SafePassword", "ShareName", "UserName"}));

    const auto scp = keysOf(ScpConnection().toJson());
    EXPECT_EQ(indexOf(scp, "PrivateKeyOverrideUsername") + 4, indexOf(scp, "PrivateKeyUsernameOverride"));
    const auto ftp = keysOf(FtpConnection().toJson());
    for (const char* key : {"SshEngine", "SftpLocalLineEnd", "SftpRemoteLineEnd", "SftpTransferType", "ScpPort"})
        EXPECT_GE(indexOf(ftp, key), 0) << key;
    EXPECT_EQ(indexOf(ftp, "SshEngine") + 1, indexOf(ftp, "SSHGatewayMode"));
    // The block shared with the WebDAV record appears in both file-transfer records.
    const auto webDav = keysOf(WebDavConnection().toJson());
    for (const char* key : {"AlgorithmSupportMode", "LinkedSSHGateway", "ProxyType", "SafeProxyPassword"}) {
        EXPECT_GE(indexOf(ftp, key), 0) << key;
        EXPECT_GE(indexOf(scp, key), 0) << key;
    }
    EXPECT_GE(indexOf(webDav, "SafeSshPassword"), 0);
}

// How values are found and converted: which spelling of a key is read, numbers
// truncated or kept real, enumerations per record, untyped values kept.
TEST(TerminalRecordTables, LookupAndConversion)
{
    const WrittenValue cases[] = {
        {TerminalConnection::staticType(), R"({"Encoding": 12})", "Encoding", 12},
        {TerminalConnection::staticType(), R"({"AutoWrap": 1.0})", "AutoWrap", 1},
        {TerminalConnection::staticType(), R"({"sFTPTransferType": 2})", "SFTPTransferType", 2},
        {TerminalConnection::staticType(), R"({"sftpTransferType": 2})", "SFTPTransferType", nullptr},
        {TerminalConnection::staticType(), R"({"Columns": -1.5})", "Columns", -1},
        {TerminalConnection::staticType(), R"({"Host": null, "host": "h"})", "Host", "h"},
        {TerminalConnection::staticType(), R"({"UserName": "u"})", "Username", nullptr},
        {TerminalConnection::staticType(), R"({"AfterConnectMacros": ["a", null]})", "AfterConnectMacros",
         Json::parse(R"(["a", null])")},
        {TerminalConnection::staticType(), R"({"PortForwards": [null, {"sourcePort": 8.9}]})", "PortForwards",
         Json::parse(R"([null, {"Description": null, "Destination": null, "DestinationPort": null, "ID": null,
                               "Mode": null, "Source": null, "SourcePort": 8, "UnknownProperties": null}])")},
        {TerminalConnection::staticType(), R"({"UnknownProperties": [1, "x", {"a": 1}]})", "UnknownProperties",
         Json::parse(R"([1, "x", {"a": 1}])")},
        {TerminalConnectionMobile::staticType(), R"({"logPathAndroid": "/l"})", "LogPathAndroid", "/l"},
        {TerminalConnectionMac::staticType(), R"({"isEmpty": true})", "IsEmpty", true},
        {TerminalServerConnection::staticType(), R"({"Username": "a"})", "UserName", nullptr},
        {TerminalServerConnection::staticType(), R"({"userName": "b"})", "UserName", "b"},
        {SSHGateway::staticType(), R"({"Port": 22.9})", "Port", 22},
        {SSHGateway::staticType(), R"({"host": "g"})", "Host", "g"},
        {TerminalMacro::staticType(), R"({"Timeout": 1.5})", "Timeout", 1},
        {SyntaxHighlightingProfile::staticType(), R"({"SyntaxHighlightingItemArray": [null, {}]})",
         "SyntaxHighlightingItemArray", Json::parse(R"([null, {"BackColorString": null, "BackgroundColor": null,
             "BackgroundString": null, "ForegroundColor": null, "ForegroundString": null, "ID": null, "IsBold": null,
             "IsCaseSensitive": null, "IsCompleteWord": null, "IsEnabled": null, "IsRegex": null,
             "IsUnderlined": null, "Keyword": null, "Name": null, "NameString": null, "TextColorString": null,
             "UnknownProperties": null}])")},
        {WindowsTerminalProfile::staticType(), R"({"HistorySize": 90.5})", "HistorySize", 90},
        {WindowsTerminalProfile::staticType(), R"({"BellStyle": ["a", null]})", "BellStyle",
         Json::parse(R"(["a", null])")},
        {XWindowConnection::staticType(), R"({"fileName": "f"})", "FileName", "f"},
        {FtpConnection::staticType(), R"({"ProxyType": 6})", "ProxyType", 6},
        {FtpConnection::staticType(), R"({"PreserveTimestamps": 2})", "PreserveTimestamps", 2},
        {FtpConnection::staticType(), R"({"SshSession": {"a": [1]}, "TlsParameters": 3})", "SshSession",
         Json::parse(R"({"a": [1]})")},
        {FtpConnection::staticType(), R"({"TlsParameters": [true]})", "TlsParameters", Json::parse("[true]")},
        {FtpConnection::staticType(), R"({"SSHGateways": [{"Port": 2}, null]})", "SSHGateways",
         Json::parse(R"([{"CredentialConnectionGroup": null, "CredentialConnectionID": null,
             "CredentialDynamicDescription": null, "CredentialDynamicValue": null, "CredentialRepositoryID": null,
             "CredentialSource": null, "Host": null, "ID": null, "Password": null, "Port": 2, "PortString": null,
             "PrivateKeyCertificateData": null, "PrivateKeyCertificateFileName": null,
             "PrivateKeyCertificateType": null, "PrivateKeyConnectionID": null, "PrivateKeyData": null,
             "PrivateKeyDynamicDescription": null, "PrivateKeyDynamicValue": null, "PrivateKeyFileName": null,
             "PrivateKeyPassPhrase": null, "PrivateKeyPrivateVaultString": null,
             "PrivateKeyPromptForPassPhrase": null, "PrivateKeyRepositoryID": null, "PrivateKeyType": null,
             "PrivateVaultString": null, "PromptForCredentials": null, "PublicKeyComment": null,
             "PublicKeyValue": null, "SafePassword": null, "SafePrivateKeyCertificateData": null,
             "SafePrivateKeyData": null, "SafePrivateKeyPassPhrase": null, "UnknownProperties": null,
             "Username": null}, null])")},
        {ScpConnection::staticType(), R"({"PrivateKeyOverrideUsername": "a", "PrivateKeyUsernameOverride": "b"})",
         "PrivateKeyUsernameOverride", "b"},
        {WebDavConnection::staticType(), R"({"ProxyType": 3, "Port": 8443.0})", "ProxyType", 3},
        {WebDavConnection::staticType(), R"({"Port": 8443.0})", "Port", 8443},
        {PuttyConnection::staticType(), R"({"SessionData": {"k": [1, null]}})", "SessionData",
         Json::parse(R"({"k": [1, null]})")},
        {PuttyConnection::staticType(), R"({"SessionData": 7})", "SessionData", 7},
        {PuttyConnection::staticType(), R"({"sSHGatewayHost": "gw"})", "SSHGatewayHost", "gw"},
        {PuttyConnection::staticType(), R"({"sshGatewayHost": "gw"})", "SSHGatewayHost", nullptr},
        {PuttyConnection::staticType(), R"({"FontSize": 10.9})", "FontSize", 10},
        {PowerShellConnection::staticType(), R"({"EmbeddedScriptCompressed": {"z": 1}})", "EmbeddedScriptCompressed",
         Json::parse(R"({"z": 1})")},
        {ScriptConnection::staticType(), R"({"EmbeddedScriptCompressed": [1, "a"]})", "EmbeddedScriptCompressed",
         Json::parse(R"([1, "a"])")},
        {ITermConnection::staticType(), R"({"PortForwardings": ["a", null]})", "PortForwardings",
         Json::parse(R"(["a", null])")},
        {CmdConnection::staticType(), R"({"ParametersData": [null, {}]})", "ParametersData",
         Json::parse(R"([null, {"DefaultValue": null, "Description": null, "HelpMessage": null, "IsMandatory": null,
                               "Label": null, "Tooltip": null, "Type": null, "ValidValues": null,
                               "ValueType": null, "IsEmpty": null}])")},
    };
    for (const auto& c : cases)
        expectWrittenValue(c);

    // A real number stays real even when written without a fraction.
    EXPECT_EQ(writeRead(WindowsTerminalProfile::staticType(), R"({"BackgroundImageOpacity": 1})")
                  .at("BackgroundImageOpacity")
                  .dump(),
              "1.0");
    // One code, two enumerations: the FTP and SCP proxies have tables of their own.
    EXPECT_EQ(FtpConnection::fromJson(Json::parse(R"({"ProxyType": 4})")).proxyType(), FtpProxyType::FtpSite);
    EXPECT_EQ(ScpConnection::fromJson(Json::parse(R"({"ProxyType": 4})")).proxyType(), ProxyTunnelType::Socks5);
    EXPECT_EQ(TerminalConnection::fromJson(Json::parse(R"({"Encoding": 12})")).encoding(),
              TerminalEncoding::ISO_8859_10);
    EXPECT_EQ(TerminalConnection::fromJson(Json::parse(R"({"Encoding": 13})")).encoding(),
              TerminalEncoding::ISO_8859_11);

    TerminalCustomKeyMap keyMap;
    keyMap.setKey(TerminalCustomKeyMapKey::F12);
    keyMap.setModifier(TerminalCustomKeyMapModifier::CtrlAltShift);
    EXPECT_EQ(keyMap.toJson().at("Key"), 27);
    EXPECT_EQ(keyMap.toJson().at("Modifier"), 7);
}

// The first bad value in reading order fails the whole read: the variants read their
// own keys first, then "UnknownProperties", then the inherited keys.
TEST(TerminalRecordTables, BadValuesFailTheWholeReadWithTheExactError)
{
    const ReadFailure cases[] = {
        {TerminalConnection::staticType(), R"({"Encoding": 41})",
         "Encoding: `41` is not one of the supported values: " + codesUpTo(40)},
        {TerminalConnection::staticType(), R"({"SSHGatewayMode": 3})",
         "SSHGatewayMode: `3` is not one of the supported values: 0, 1, 2"},
        {TerminalConnection::staticType(), R"({"AutoWrap": 5})",
         "AutoWrap: `5` is not one of the supported values: 0, 1, 2"},
        {TerminalConnection::staticType(), R"({"Username": 1, "Answerback": 2})",
         "Answerback: expected a text or null, found a number"},
        {TerminalConnection::staticType(), R"({"PortForwards": [null, "x"]})",
         "PortForwards[1]: expected an object, found a text"},
        {TerminalConnection::staticType(), R"({"AfterConnectMacros": ["a", 1]})",
         "AfterConnectMacros[1]: expected a text or null, found a number"},
        {TerminalConnection::staticType(), R"({"UnknownProperties": {}})",
         "UnknownProperties: expected an array or null, found an object"},
        {TerminalConnectionMobile::staticType(), R"({"HostPort": "22", "EnableLoggingIOS": "yes"})",
         "EnableLoggingIOS: expected a boolean or null, found a text"},
        {TerminalConnectionMac::staticType(),
         R"({"Host": 5, "UnknownProperties": 1, "PrivateKeySearchString": 3})",
         "PrivateKeySearchString: expected a text or null, found a number"},
        {TerminalConnectionMac::staticType(), R"({"Host": 5, "UnknownProperties": 1})",
         "UnknownProperties: expected an array or null, found a number"},
        {SSHGateway::staticType(), R"({"CredentialSource": 15})",
         "CredentialSource: `15` is not one of the supported values: " + codesUpTo(14)},
        {SSHGateway::staticType(), R"({"Port": "22"})", "Port: expected a number or null, found a text"},
        {TerminalCustomKeyMap::staticType(), R"({"Key": 28})",
         "Key: `28` is not one of the supported values: " + codesUpTo(27)},
        {WindowsTerminalContext::staticType(), R"({"ProfileMode": 3})",
         "ProfileMode: `3` is not one of the supported values: 0, 1, 2"},
        {WindowsTerminalConnection::staticType(), R"({"Contexts": [{"Profile": {"FontSize": "9"}}]})",
         "Contexts[0].Profile.FontSize: expected a number or null, found a text"},
        {WebDavConnection::staticType(), R"({"ProxyType": 5})",
         "ProxyType: `5` is not one of the supported values: 0, 1, 2, 3, 4"},
        {ScpConnection::staticType(), R"({"ProxyType": 6})",
         "ProxyType: `6` is not one of the supported values: 0, 1, 2, 3, 4"},
        {FtpConnection::staticType(), R"({"PreserveTimestamps": 3})",
         "PreserveTimestamps: `3` is not one of the supported values: 0, 1, 2"},
        {FtpConnection::staticType(), R"({"SSHGateways": ["g"]})",
         "SSHGateways[0]: expected an object, found a text"},
        {PuttyConnection::staticType(), R"({"Application": 4})",
         "Application: `4` is not one of the supported values: 0, 1, 2, 3"},
        {PuttyConnection::staticType(), R"({"Scripting": "x"})", "Scripting: expected an array or null, found a text"},
        {PowerShellConnection::staticType(), R"({"Version": 4})",
         "Version: `4` is not one of the supported values: 0, 1, 2, 3"},
        {XWindowConnection::staticType(), R"({"FileName": 1})", "FileName: expected a text or null, found a number"},
    };
    for (const auto& c : cases)
        expectReadFailure(c);

    // An enumeration takes a number only.
    const std::string text = readError(TerminalConnection::staticType(), R"({"AutoWrap": "1"})");
    EXPECT_EQ(text.rfind("AutoWrap: ", 0), 0u) << text;
}

// Every record of the family, filled in every key (lists with a null item and a full
// one), reads and writes back byte for byte through the Json tree and the text reader.
TEST(TerminalRecordTables, FixtureRoundTripsByteForByte)
{
    const std::string text = fixtureText("terminal-family.json");
    ASSERT_FALSE(text.empty());
    const Json fixture = Json::parse(text);
    ASSERT_EQ(fixture.size(), 17u);
    Json written = Json::object();
    for (const auto& [name, json] : fixture.items()) {
        SCOPED_TRACE(name);
        const RecordType* type = typeNamed(name);
        ASSERT_TRUE(type);
        const auto fromTree = Record::readNew(*type, json);
        const auto fromText = Record::readNewText(*type, json.dump());
        EXPECT_EQ(*fromTree, *fromText);
        EXPECT_EQ(fromText->toJson().dump(), json.dump());
        EXPECT_EQ(fromTree->fieldsSet(), type->fieldCount() - (type->base() && type->base()->base() ? 1 : 0));
        written[name] = fromTree->toJson();
    }
    EXPECT_EQ(written.dump(2) + "\n", text);

    // The macOS variant held under "Terminal" writes its own form there, and a
    // connection read from that text holds it as a desktop terminal.
    Connection connection;
    connection.setTerminal(TerminalConnectionMac::fromJson(fixture.at("TerminalConnectionMac")));
    EXPECT_EQ(connection.toJson().at("Terminal").dump(), fixture.at("TerminalConnectionMac").dump());
    // Held as a desktop terminal, the variant answers with its own "IsEmpty".
    TerminalConnectionMac mac;
    mac.setIsEmpty(true);
    const TerminalConnection& asBase = mac;
    EXPECT_EQ(asBase.isEmpty(), true);
    EXPECT_EQ(asBase.toJson().at("IsEmpty"), true);
    EXPECT_EQ(asBase.toJson().size(), 255u);
    const Connection reread = Connection::fromText(connection.toJson().dump());
    ASSERT_TRUE(reread.terminal());
    EXPECT_EQ(&reread.terminal()->recordType(), &TerminalConnection::staticType());

    // A desktop terminal read as the macOS variant gains the two keys, null, before
    // "IsEmpty".
    const Json desktop = fixture.at("TerminalConnection");
    const Json asMac = TerminalConnectionMac::fromJson(desktop).toJson();
    ASSERT_EQ(asMac.size(), 255u);
    const auto keys = keysOf(asMac);
    EXPECT_EQ(Keys(keys.end() - 3, keys.end()), (Keys{"PrivateKeyConnectionID", "PrivateKeySearchString", "IsEmpty"}));
    EXPECT_TRUE(asMac.at("PrivateKeyConnectionID").is_null());
    EXPECT_TRUE(asMac.at("PrivateKeySearchString").is_null());
    EXPECT_EQ(asMac.at("IsEmpty"), true);
    Json back = asMac;
    back.erase("PrivateKeyConnectionID");
    back.erase("PrivateKeySearchString");
    EXPECT_EQ(back.dump(), desktop.dump());
}
