#include "models/Connection.h"
#include "models/RecordResolver.h"
#include "models/RecordRules.h"
#include "models/ResolvedConnection.h"
#include "models/connection/AWSAccountInfo.h"
#include "models/connection/AWSProviderInfo.h"
#include "models/connection/DataReportParameter.h"
#include "models/connection/LansweeperAssetQueryParameters.h"
#include "models/connection/MCPConfiguration.h"
#include "models/connection/MCPHttpHeader.h"
#include "../RecordForms.h"
#include "../RecordReads.h"
#include "../TwinTestEntry.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace models;

namespace {

// An RDP entry whose own domain is "corp": "$DOMAIN$" resolves to it.
const TwinTestEntry& entry()
{
    static const TwinTestEntry e(
        QStringLiteral("srv"),
        Connection::fromJson(Json::parse(R"({"ConnectionType": 1, "Url": "srv01", "RDP": {"Domain": "corp"}})")));
    return e;
}

ResolveContext withEntry()
{
    return ResolveContext{&entry(), false, 0};
}

Json twinOf(const RecordType& type, const char* json)
{
    return twinJsonOf(type, json, withEntry());
}

std::vector<std::string> firstKeys(const RecordType& type, size_t n)
{
    const auto keys = emptyForm(type);
    return std::vector<std::string>(keys.begin(), keys.begin() + long(std::min(n, keys.size())));
}

} // namespace

TEST(SessionRecords, EmptyObjectsWriteEveryKeyInTableOrder)
{
    const EmptyForm forms[] = {
        {RDPConnection::staticType(), 155, 0, 154, "UnknownProperties", "IsEmpty"},
        {TeamViewerConnection::staticType(), 7, 0, -1, "UnknownProperties", "WaitTime"},
        {VNCConnection::staticType(), 59, 0, -1, "UnknownProperties", "ZoomLevel"},
        {DCVConnection::staticType(), 39, 0, -1, "UnknownProperties", "WebUrlPath"},
        {SpiceConnection::staticType(), 19, 0, -1, "UnknownProperties", "ViewOnly"},
        {AppleRemoteManagementConnection::staticType(), 15, 0, -1, "UnknownProperties", "UserName"},
        {VMWareConnection::staticType(), 16, 0, -1, "UnknownProperties", "VMWareRemoteConsoleMode"},
        {VMRCConnection::staticType(), 24, 0, -1, "UnknownProperties", "VMWareRemoteConnectionType"},
        {VirtualBoxConnection::staticType(), 3, 0, -1, "UnknownProperties", "MachineName"},
        {HyperVConnection::staticType(), 14, 0, -1, "UnknownProperties", "UseSSL"},
        {ProxmoxConnection::staticType(), 12, 0, 11, "UnknownProperties", "IsEmpty"},
        {ToolConnection::staticType(), 89, 0, 59, "UnknownProperties", "HasILOCredentials"},
        {AIConnection::staticType(), 24, 0, -1, "UnknownProperties", "Username"},
        {MCPConfiguration::staticType(), 17, -1, -1, "AccessToken", "Url"},
        {MCPHttpHeader::staticType(), 2, -1, -1, "Key", "Value"},
        {DataReportParameter::staticType(), 7, 6, -1, "ParameterDataType", "UnknownProperties"},
        {LansweeperAssetQueryParameters::staticType(), 5, -1, -1, "Conditions", "Types"},
        {AWSAccountInfo::staticType(), 2, -1, -1, "AccessKeyId", "CredentialMode"},
        {AWSProviderInfo::staticType(), 1, -1, -1, "AccessKeyId", "AccessKeyId"},
        {StatsConnection::staticType(), 9, 0, 7, "UnknownProperties", "TodoOpenCount"},
        {DnsDashboardConnection::staticType(), 6, 0, -1, "UnknownProperties", "Username"},
    };
    for (const EmptyForm& form : forms)
        expectEmptyForm(form);

    const auto tool = emptyForm(ToolConnection::staticType());
    EXPECT_EQ(indexOf(tool, "ILOCredentials"), indexOf(tool, "WMIQuery") + 1);
    EXPECT_EQ(emptyForm(LansweeperAssetQueryParameters::staticType()),
              (std::vector<std::string>{"Conditions", "CustomQuery", "CustomQueryXml", "IsCustom", "Types"}));
    EXPECT_EQ(firstKeys(RDPConnection::staticType(), 3),
              (std::vector<std::string>{"UnknownProperties", "AadTenantId", "AccomodateWindowChromeMac"}));
    // The DNS dashboard and the RD Gateway entry share one row list.
    EXPECT_EQ(emptyForm(DnsDashboardConnection::staticType()), emptyForm(RDGatewayConnection::staticType()));
}

TEST(SessionRecords, KeysAreReadAsStoredAndWrittenBack)
{
    const WrittenValue values[] = {
        {RDPConnection::staticType(), R"({"FreeRDPCodecLevel": 2147483647})", "FreeRDPCodecLevel", 2147483647},
        {RDPConnection::staticType(), R"({"GatewayCredentialsSource": 4})", "GatewayCredentialsSource", 4},
        {RDPConnection::staticType(), R"({"ShiftKeyMask": 131072.0})", "ShiftKeyMask", 131072},
        {RDPConnection::staticType(), R"({"AzureInstanceID": 12.0})", "AzureInstanceID", 12},
        {RDPConnection::staticType(), R"({"HyperVInstanceID": "vm-7"})", "HyperVInstanceID", "vm-7"},
        {RDPConnection::staticType(), R"({"gatewayHostname": "gw"})", "GatewayHostname", "gw"},
        {RDPConnection::staticType(), R"({"RedirectedDrives": ["C:", null]})", "RedirectedDrives",
         Json::array({"C:", nullptr})},
        {JumpDesktopConnection::staticType(), R"({"Depth": 16})", "Depth", 16},
        {DamewareConnection::staticType(), R"({"AuthentificationMode": 0})", "AuthentificationMode", 0},
        {VNCConnection::staticType(), R"({"Port": 5900.9})", "Port", 5900},
        {VNCConnection::staticType(), R"({"WindowskeySymbol": 65515})", "WindowskeySymbol", 65515},
        // Spellings that are not the stored key are not read.
        {VMRCConnection::staticType(), R"({"Fullscreen": true})", "Fullsreen", nullptr},
        {VMRCConnection::staticType(), R"({"VMWareApiMode": 1})", "VMwareApiMode", nullptr},
        {IntelConnection::staticType(), R"({"WindowskeySymbol": 65515})", "WindowsKeySymbol", nullptr},
        {IntelConnection::staticType(), R"({"WindowsKeySymbol": 65515})", "WindowsKeySymbol", 65515},
        {IntelConnection::staticType(), R"({"UserName": "admin"})", "Username", nullptr},
        {IntelConnection::staticType(), R"({"username": "admin"})", "Username", "admin"},
        {DnsDashboardConnection::staticType(), R"({"UserName": "u"})", "Username", nullptr},
        {DCVConnection::staticType(), R"({"ProxyType": 5})", "ProxyType", 5},
        {DCVConnection::staticType(), R"({"ProxyUsername": "u"})", "ProxyUserName", nullptr},
        {ActiveDirectoryConsoleConnection::staticType(), R"({"OrganizationalUnit": "Sales"})", "OrganisationalUnit",
         nullptr},
        {CyberArkDashboardConnection::staticType(), R"({"RsaSecurIdCredentialSource": 1})",
         "RsaSecurIdCredentialSource", 1},
        {CyberArkPSMConnection::staticType(), R"({"ComponentList": ["a", null, "b"]})", "ComponentList",
         Json::array({"a", nullptr, "b"})},
        {S3Connection::staticType(), R"({"SecretAccessKey": "k"})", "SecretAccessKeyID", nullptr},
        {TicketingJiraConnection::staticType(), R"({"PageSize": 50.9})", "PageSize", 50},
        {AIConnection::staticType(), R"({"Provider": 11})", "Provider", 11},
        {AIConnection::staticType(), R"({"Temperature": 1})", "Temperature", 1.0},
        {AIConnection::staticType(), R"({"MaxTokenCount": 2048.9})", "MaxTokenCount", 2048},
        {AIConnection::staticType(), R"({"MCPServers": [null]})", "MCPServers", Json::array({nullptr})},
        {ToolConnection::staticType(), R"({"ConnectionType": 19})", "ConnectionType", 19},
        {StatsConnection::staticType(), R"({"TodoOpenCount": -1.5})", "TodoOpenCount", -1},
        {ScriptDashboardConnection::staticType(), R"({"locaFolder": "f"})", "LocaFolder", "f"},
        {InventoryReportConnection::staticType(), R"({"ShowWindowsHotFixs": true})", "ShowWindowsHotFixs", true},
        {DataReportParameter::staticType(), R"({"unknownProperties": [1]})", "UnknownProperties", Json::array({1})},
    };
    for (const WrittenValue& v : values)
        expectWrittenValue(v);

    // A real is written as a real: 1 comes back as 1.0, not as the integer 1.
    EXPECT_EQ(writeRead(AIConnection::staticType(), R"({"Temperature": 1})")["Temperature"].dump(), "1.0");
    // A member that no row reads disappears; the unknown-property list of a session record
    // survives, that of the records without one does not.
    EXPECT_FALSE(writeRead(SNMPReportConnection::staticType(), R"({"Password": "p"})").contains("Password"));
    EXPECT_EQ(writeRead(AIConnection::staticType(), R"({"UnknownProperties": [1]})")["UnknownProperties"],
              Json::array({1}));
    for (const RecordType* type : {&MCPConfiguration::staticType(), &MCPHttpHeader::staticType(),
                                   &LansweeperAssetQueryParameters::staticType(), &AWSProviderInfo::staticType()})
        EXPECT_FALSE(writeRead(*type, R"({"UnknownProperties": [1]})").contains("UnknownProperties")) << type->name();
    EXPECT_EQ(writeRead(AWSProviderInfo::staticType(), R"({"accessKeyId": "AKIA"})"), Json::parse(R"({"AccessKeyId":"AKIA"})"));
}

TEST(SessionRecords, ValuesOutsideTheirTablesFailTheRead)
{
    const ReadFailure failures[] = {
        {RDPConnection::staticType(), R"({"FreeRDPCodecLevel": 0})",
         "FreeRDPCodecLevel: `0` is not one of the supported values: 6, 7, 8, 2147483647"},
        {RDPConnection::staticType(), R"({"GatewayCredentialsSource": 2})",
         "GatewayCredentialsSource: `2` is not one of the supported values: 0, 1, 4, 5"},
        {RDPConnection::staticType(), R"({"GatewayCredentialsSource": 3})",
         "GatewayCredentialsSource: `3` is not one of the supported values: 0, 1, 4, 5"},
        {RDPConnection::staticType(), R"({"ShiftKeyMask": 393216})",
         "ShiftKeyMask: `393216` is not one of the supported values: 131072, 262144, 524288, 1048576"},
        {JumpDesktopConnection::staticType(), R"({"Depth": 24})",
         "Depth: `24` is not one of the supported values: 8, 16"},
        {SpiceConnection::staticType(), R"({"ProxyType": 5})",
         "ProxyType: `5` is not one of the supported values: 0, 1, 2, 3, 4"},
        {AIConnection::staticType(), R"({"Provider": 14})",
         "Provider: `14` is not one of the supported values: 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13"},
        {ToolConnection::staticType(), R"({"ConnectionType": 20})",
         "ConnectionType: `20` is not one of the supported values: 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, "
         "15, 16, 17, 18, 19"},
        {ScriptDashboardConnection::staticType(), R"({"SharedScriptsMode": 3})",
         "SharedScriptsMode: `3` is not one of the supported values: 0, 1, 2"},
        {HyperVConnection::staticType(), R"({"ConnectionMethod": 7})",
         "ConnectionMethod: `7` is not one of the supported values: 0, 1, 2, 3, 4, 5, 6"},
    };
    for (const ReadFailure& f : failures)
        expectReadFailure(f);

    // Wrong JSON types, also inside nested records and lists.
    const std::pair<const RecordType*, const char*> wrongTypes[] = {
        {&RDPConnection::staticType(), R"({"HyperVInstanceID": 5})"},
        {&RDPConnection::staticType(), R"({"RedirectedDrives": "C:"})"},
        {&TicketingJiraConnection::staticType(), R"({"PageSize": "50"})"},
        {&CyberArkPSMConnection::staticType(), R"({"ComponentList": ["a", 1]})"},
        {&DelineaSecretServerProxyConnection::staticType(), R"({"CredentialConnection": "x"})"},
        {&DelineaSecretServerProxyConnection::staticType(), R"({"CredentialConnection": {"RDP": {"Domain": 1}}})"},
        {&AIConnection::staticType(), R"({"MCPServers": [1]})"},
        {&AIConnection::staticType(), R"({"MCPServers": [{"HttpHeaders": [{"Value": 2}]}]})"},
        {&ToolConnection::staticType(), R"({"ILOCredentials": {"CredentialSource": 99}})"},
        {&AWSProviderInfo::staticType(), R"({"AccessKeyId": 1})"},
    };
    for (const auto& [type, json] : wrongTypes)
        EXPECT_NE(readError(*type, json), "no error") << type->name() << " " << json;
}

TEST(SessionRecords, SettingsHoldEachRecordUnderItsKey)
{
    // "SalesforcesCloud" is the stored key; the record's own name has no s.
    const Connection c = Connection::fromJson(Json::parse(R"({
        "SalesforcesCloud": {"ClientId": "c"}, "SalesforceCloud": {"ClientId": "x"},
        "DelineaSecretServerProxy": {"CredentialConnection": {"Name": "inner"}},
        "Stats": {"AttachmentCount": 3.7}})"));
    ASSERT_NE(c.salesforcesCloud(), nullptr);
    EXPECT_EQ(c.salesforcesCloud()->clientId(), QStringLiteral("c"));
    EXPECT_EQ(c.stats()->attachmentCount(), 3);
    const Json out = c.toJson();
    EXPECT_FALSE(out.contains("SalesforceCloud"));
    // A whole settings record inside the Delinea record writes all of its keys.
    EXPECT_EQ(out["DelineaSecretServerProxy"]["CredentialConnection"].size(), 535u);
    EXPECT_EQ(out["DelineaSecretServerProxy"]["CredentialConnection"]["Name"], "inner");

    // A record read under a slot fails the whole settings record.
    EXPECT_THROW(Connection::fromJson(Json::parse(R"({"VNC": {"Host": 5}})")), RecordReadError);
    EXPECT_THROW(Connection::fromJson(Json::parse(R"({"RDP": {"GatewayCredentialsSource": 2}})")), RecordReadError);
}

// What each twin carries: its substituted texts, the texts it leaves out, and its steps.
TEST(SessionRecords, TwinsCarryTheirResolvedKeysOnly)
{
    struct Case {
        const RecordType& type;
        size_t texts;
        std::set<std::string> leftOut;
        std::set<std::string> steps;
    };
    const Case cases[] = {
        {RDPConnection::staticType(), 41, {}, {}},
        {TeamViewerConnection::staticType(), 3, {}, {}},
        {RadminConnection::staticType(), 7, {}, {}},
        {DamewareConnection::staticType(), 7, {}, {}},
        {JumpDesktopConnection::staticType(), 5, {}, {}},
        {CloudBerryRemoteAssistantConnection::staticType(), 2, {}, {}},
        {VNCConnection::staticType(), 15, {}, {}},
        {DCVConnection::staticType(), 15, {}, {}},
        {SpiceConnection::staticType(), 8, {}, {}},
        {AppleRemoteManagementConnection::staticType(), 5, {}, {}},
        {VMWareConnection::staticType(), 7, {}, {}},
        {VMRCConnection::staticType(), 9, {}, {}},
        {VirtualBoxConnection::staticType(), 1, {}, {}},
        {HyperVConnection::staticType(), 8, {}, {}},
        {ProxmoxConnection::staticType(), 8, {}, {}},
        {IntelConnection::staticType(), 8, {}, {}},
        {HPIntegratedLightsOutConnection::staticType(), 5, {}, {}},
        {DellRemoteAccessControllerConnection::staticType(), 4, {}, {}},
        {DockerManagementConnection::staticType(), 15, {"PrivateKeyConnectionID"}, {}},
        {ActiveDirectoryConsoleConnection::staticType(), 10, {}, {}},
        {MsSQLServerConsoleConnection::staticType(), 5, {}, {}},
        {CyberArkPSMConnection::staticType(), 11, {}, {}},
        {CyberArkPrivilegeCloudConnection::staticType(), 4, {}, {}},
        {CyberArkAccountConnection::staticType(), 7, {}, {}},
        {CyberArkDashboardConnection::staticType(), 18, {}, {"RDPOverride"}},
        {DelineaSecretServerProxyConnection::staticType(), 4, {}, {"CredentialConnection"}},
        {ToolConnection::staticType(), 38,
         {"CredentialConnectionID", "PamCredentialID", "PamCredentialVaultID", "PersonalConnectionID"},
         {"CustomParameters", "ILOCredentials"}},
        {AIConnection::staticType(), 12, {}, {"MCPServers", "MCPServersList"}},
        {MCPConfiguration::staticType(), 11, {}, {"HttpHeaders"}},
        {MCPHttpHeader::staticType(), 2, {}, {}},
        {DataReportConnection::staticType(), 10, {}, {"DataReportParameters"}},
        {ReportToolConnection::staticType(), 12, {}, {"CustomParameters"}},
        {LansweeperAssetQueryParameters::staticType(), 2, {}, {"Conditions"}},
        {StatsConnection::staticType(), 0, {}, {}},
        {ScriptDashboardConnection::staticType(), 1, {}, {}},
        {AWSAccountInfo::staticType(), 1, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.name());
        size_t texts = 0;
        std::set<std::string> leftOut, steps;
        for (quint16 index : c.type.writeOrder()) {
            const FieldDef& f = c.type.field(index);
            if (f.kind == FieldKind::Text)
                f.has(FieldFlag::Resolve) ? void(++texts) : void(leftOut.insert(f.key));
            else if (f.has(FieldFlag::Resolve))
                steps.insert(f.key);
        }
        EXPECT_EQ(texts, c.texts);
        EXPECT_EQ(leftOut, c.leftOut);
        EXPECT_EQ(steps, c.steps);
    }
    EXPECT_TRUE(StatsConnection::staticType().options().twinCarriesNothing);
}

TEST(SessionRecords, ProtectedPairsAndLoneTokensAreSecrets)
{
    // Both forms of each protected pair, and the refresh tokens that have no protected form.
    const std::map<const RecordType*, std::set<std::string>> secrets = {
        {&RDPConnection::staticType(),
         {"GatewayAccessToken", "GatewayPassword", "GatewaySafePassword", "Password", "SafePassword"}},
        {&DCVConnection::staticType(), {"AuthToken", "Password", "ProxyPassword", "SafePassword", "SafeProxyPassword"}},
        {&ToolConnection::staticType(),
         {"IntelAMTKVMPassword", "IntelAMTKVMSafePassword", "IntelAMTPassword", "IntelAMTSafePassword", "Password",
          "PreparedPassword", "SafePassword"}},
        {&TicketingServiceNowConnection::staticType(), {"APIKey", "APISecret", "Password", "SafeAPISecret", "SafePassword"}},
        {&DamewareConnection::staticType(), {"Password", "SafePassword", "SafeSharedSecret", "SharedSecret"}},
        {&CloudBerryRemoteAssistantConnection::staticType(), {"Link", "SafeLink"}},
        {&DropBoxConnection::staticType(),
         {"RefreshToken", "SafeUserSecret", "SafeUserToken", "UserSecret", "UserToken"}},
        {&SkyDriveConnection::staticType(), {"RefreshToken"}},
        {&CyberArkAccountConnection::staticType(), {}},
        {&MCPHttpHeader::staticType(), {}},
    };
    for (const auto& [type, expected] : secrets) {
        std::set<std::string> found;
        for (quint16 index : type->writeOrder())
            if (type->field(index).has(FieldFlag::Secret))
                found.insert(type->field(index).key);
        EXPECT_EQ(found, expected) << type->name();
        // The text form shows none of them.
        Json filled = Json::object();
        for (const std::string& key : found)
            filled[key] = "plain-" + key;
        const std::unique_ptr<Record> record = type->create();
        record->readJson(filled);
        const QString text = recordTextForm(*record);
        for (const std::string& key : found)
            EXPECT_FALSE(text.contains(QString::fromStdString("plain-" + key))) << type->name() << " " << key;
        EXPECT_EQ(text.count(QStringLiteral("***")), qsizetype(found.size())) << type->name();
    }
}

TEST(SessionRecords, TwinsSubstituteTextsAndDropTheRest)
{
    // "Version" is an enumeration: never carried.
    EXPECT_EQ(twinOf(RDPConnection::staticType(), R"({"Domain": "$DOMAIN$", "Version": 8, "GatewayHostname": ""})"),
              Json::parse(R"({"Domain": "corp"})"));
    // A record of switches and numbers only has no twin.
    EXPECT_TRUE(twinOf(VNCConnection::staticType(), R"({"ViewOnly": true, "Port": 5900})").is_null());
    EXPECT_TRUE(twinOf(StatsConnection::staticType(), R"({"AttachmentCount": 3, "IsComputed": true})").is_null());
    EXPECT_EQ(twinOf(ToolConnection::staticType(),
                     R"({"CredentialConnectionID": "c1", "IntelAMTCredentialConnectionID": "i1", "ConnectionType": 2,
                         "ILOCredentials": {"CredentialSource": 1}})"),
              Json::parse(R"({"IntelAMTCredentialConnectionID": "i1"})"));
    // An MCP server list item that is null becomes an all-null twin.
    EXPECT_EQ(twinOf(AIConnection::staticType(), R"({"MCPServers": [null], "Provider": 11})"),
              Json::parse(R"({"MCPServers": [{}]})"));
    EXPECT_EQ(twinOf(AIConnection::staticType(),
                     R"({"MCPServersList": [{"Enabled": true, "HttpHeaders": [{"Key": "X-$NAME$", "Value": "v"}]}]})"),
              Json::parse(R"({"MCPServersList": [{"HttpHeaders": [{"Key": "X-srv", "Value": "v"}]}]})"));
    EXPECT_EQ(twinOf(DataReportConnection::staticType(),
                     R"({"DataReportParameters": [null, {"ParameterNumber": 1, "ParameterName": "p"}]})"),
              Json::parse(R"({"DataReportParameters": [{}, {"ParameterName": "p"}]})"));
    // A record whose only content is a nested record keeps a twin.
    EXPECT_FALSE(twinOf(DelineaSecretServerProxyConnection::staticType(), R"({"CredentialConnection": {}})").is_null());
    const Json delinea =
        twinOf(DelineaSecretServerProxyConnection::staticType(), R"({"CredentialConnection": {"Host": "$NAME$"}})");
    EXPECT_EQ(delinea["CredentialConnection"]["Host"], "srv");
    EXPECT_EQ(twinOf(AWSAccountInfo::staticType(), R"({"AccessKeyId": "AKIA", "CredentialMode": 1})"),
              Json::parse(R"({"AccessKeyId": "AKIA"})"));
}

TEST(SessionRecords, ResolvedSettingsHoldTheTwinsThatCarrySomething)
{
    const Connection settings = Connection::fromJson(Json::parse(R"({
        "RDP": {"UserName": "$NAME$", "ZoomLevel": 2},
        "Stats": {"AttachmentCount": 3},
        "TicketingJira": {"PageSize": 50, "TimeWorkedMode": 2},
        "SplashtopDashboard": {"Mode": 1, "Region": 2, "Url": "https://$NAME$"}})"));
    ResolvedConnection resolved(&settings, &entry());
    resolved.init();
    ASSERT_NE(resolved.rdp(), nullptr);
    EXPECT_EQ(resolved.rdp()->userName(), QStringLiteral("srv"));
    EXPECT_EQ(resolved.rdp()->zoomLevel(), std::nullopt);
    EXPECT_EQ(resolved.stats(), nullptr);
    EXPECT_EQ(resolved.ticketingJira(), nullptr);
    ASSERT_NE(resolved.splashtopDashboard(), nullptr);
    EXPECT_EQ(resolved.splashtopDashboard()->url(), QStringLiteral("https://srv"));
    EXPECT_EQ(resolved.splashtopDashboard()->mode(), std::nullopt);
}
