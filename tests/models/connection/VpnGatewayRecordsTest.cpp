#include "models/Connection.h"
#include "models/RecordResolver.h"
#include "models/connection/AzureBastionConnection.h"
#include "models/connection/BrovikListener.h"
#include "models/connection/JmuxRule.h"
#include "models/connection/JumpCommand.h"
#include "models/connection/JumpConnection.h"
#include "models/connection/ProxyTunnelConnection.h"
#include "models/connection/ProxyTunnelConnectionMac.h"
#include "models/connection/QuenduvarGatewayConnection.h"
#include "models/connection/QuenduvarGatewayTunnelConnection.h"
#include "models/connection/RDGatewayConnection.h"
#include "models/connection/VPNConnection.h"
#include "models/connection/VPNConnectionCommand.h"
#include "models/connection/VPNConnectionMac.h"
#include "models/gateway/NetworkAccessRules.h"
#include "models/gateway/QuenduvarGateway.h"
#include "models/gateway/QuenduvarGatewayHealth.h"
#include "models/gateway/QuenduvarGatewaySession.h"
#include "models/gateway/QuenduvarGatewayToken.h"
#include "models/gateway/X509CertificateOSTREL.h"
#include "../RecordForms.h"
#include "../TwinTestEntry.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace models;

namespace {

const TwinTestEntry& entry()
{
    static const TwinTestEntry e(QStringLiteral("gw"));
    return e;
}

Json twinOf(const RecordType& type, const std::string& json)
{
    const auto record = Record::readNew(type, Json::parse(json));
    const RecordBox twin = RecordResolver::resolveRecord(record.get(), ResolveContext{&entry(), false, 0});
    return twin ? withoutNulls(twin->toJson()) : Json();
}

void expectRoundTrip(const RecordType& type, const std::string& text)
{
    SCOPED_TRACE(type.name());
    EXPECT_EQ(Record::readNew(type, Json::parse(text))->toJson().dump(), text);
    EXPECT_EQ(Record::readNewText(type, text)->toJson().dump(), text);
}

// The JSON text of a record with the given keys set over its all-null form.
std::string fullForm(const RecordType& type, const Json& values)
{
    Json json = Record::readNew(type, Json::object())->toJson();
    for (const auto& [key, value] : values.items()) {
        EXPECT_TRUE(json.contains(key)) << key;
        json[key] = value;
    }
    return json.dump();
}

} // namespace

TEST(VpnGatewayRecords, EmptyRecordsWriteTheirKeysInOrder)
{
    struct Case {
        const RecordType& type;
        int count;
        std::vector<std::string> first; // the first keys, in order
        std::string last;
    };
    const Case cases[] = {
        {VPNConnection::staticType(), 179, {"UnknownProperties", "AdapterAfterIPDelayMilliseconds"}, "IsEmpty"},
        {VPNConnectionMac::staticType(), 179, {"UnknownProperties", "AdapterAfterIPDelayMilliseconds"}, "IsEmpty"},
        {VPNConnectionCommand::staticType(), 15, {"AfterConnect"}, "VPNConnectionCommandType"},
        {QuenduvarGateway::staticType(), 36, {"ActiveSessions"}, "UpdateStatus"},
        {QuenduvarGatewayHealth::staticType(), 14, {"AgentVersion"}, "Version"},
        {NetworkAccessRules::staticType(), 2, {"AllowList"}, "DenyList"},
        {QuenduvarGatewayToken::staticType(), 10, {"GatewayHost"}, "Token"},
        {QuenduvarGatewayConnection::staticType(), 4, {"UnknownProperties", "Host", "Port", "IsEmpty"}, "IsEmpty"},
        {QuenduvarGatewayTunnelConnection::staticType(), 3, {"UnknownProperties", "AllowRules"}, "Listeners"},
        {BrovikListener::staticType(), 7, {"BindAddr"}, "UnknownProperties"},
        {JmuxRule::staticType(), 3, {"Description"}, "UnknownProperties"},
        {ProxyTunnelConnection::staticType(), 13, {"UnknownProperties", "Host"}, "Username"},
        {ProxyTunnelConnectionMac::staticType(), 13, {"UnknownProperties", "Host"}, "Username"},
        {JumpConnection::staticType(), 5, {"UnknownProperties", "ConnectionID"}, "PrivateVaultSearchString"},
        {JumpCommand::staticType(), 7, {"UnknownProperties", "DataSourceID"}, "ServerDateTimeUtc"},
        {RDGatewayConnection::staticType(), 6, {"UnknownProperties", "Domain"}, "Username"},
        {AzureBastionConnection::staticType(), 23, {"UnknownProperties", "AzCliAuthentication"}, "VPNMode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.name());
        const auto keys = emptyForm(c.type);
        EXPECT_EQ(int(keys.size()), c.count);
        EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + long(c.first.size())), c.first);
        EXPECT_EQ(keys.back(), c.last);
    }
    const auto command = emptyForm(VPNConnectionCommand::staticType());
    EXPECT_EQ(indexOf(command, "UnknownProperties"), indexOf(command, "RunAsAdmin") + 1);
    EXPECT_EQ(indexOf(emptyForm(QuenduvarGateway::staticType()), "UnknownProperties"), -1);
    EXPECT_EQ(emptyForm(QuenduvarGatewaySession::staticType()).size(), 7u);
}

TEST(VpnGatewayRecords, FullFormsRoundTripThroughBothReaders)
{
    const std::string vpn = fullForm(VPNConnection::staticType(),
        Json::parse(R"({"UnknownProperties":[1],"AdapterName":"eth0","Application":3,"Mode":9,
            "AddOn":{"UnknownProperties":null,"Name":"a"},
            "VPNConnectionCommands":[null,{"AfterConnect":"x","BeforeDisconnect":null,"Delay":5,
              "IsAfterConnectCommandEnabled":true,"IsBeforeDisconnectCommandEnabled":null,"Name":null,
              "RouteGateway":null,"RouteInterface":null,"RouteIP":null,"RouteIsGatewayVpnIp":null,"RouteMask":null,
              "RouteMetric":"10","RunAsAdmin":false,"UnknownProperties":[],"VPNConnectionCommandType":2}],
            "SSHGateways":[null,{"Host":"h"}],"QuenduvarGatewayAlternateIDs":["a",null],
            "EmbeddedConnectScriptCompressed":[1,2,3],"EmbeddedDisconnectScriptCompressed":{"a":"b"},
            "PhonebookEmbeddedBytes":"AAE=","VPNName":"office","IsEmpty":false})"));
    const std::string addOn = Record::readNew(VPNConnection::staticType(), Json::parse(vpn))->toJson()["AddOn"].dump();
    // The add-on writes its own full form; take it into the fixture.
    Json fixture = Json::parse(vpn);
    fixture["AddOn"] = Json::parse(addOn);
    const std::string vpnText = fixture.dump();
    expectRoundTrip(VPNConnection::staticType(), vpnText);
    expectRoundTrip(VPNConnectionMac::staticType(), vpnText);

    const std::string health = fullForm(QuenduvarGatewayHealth::staticType(),
        Json::parse(R"({"GatewayCertificate":)"
                    + fullForm(X509CertificateOSTREL::staticType(),
                               Json::parse(R"({"IssuedToCN":"gw","ExpiresOn":"2025-01-02T03:04:05.000Z","Version":3})"))
                    + R"(,"TimeChecked":"2024-01-02T03:04:05.000Z","Up":true})"));
    const std::string gateway = fullForm(QuenduvarGateway::staticType(),
        Json::parse(R"({"ID":"g1","GatewayType":1,"Health":)" + health + R"(,
            "NetworkAccessRules":{"AllowList":[null,{"Type":1,"Value":"10.0.0.0/8"}],"DenyList":null},
            "UpdateStartDate":"2024-05-06T07:08:09.123Z"})"));
    expectRoundTrip(QuenduvarGateway::staticType(), gateway);

    const std::string tunnel = fullForm(QuenduvarGatewayTunnelConnection::staticType(),
        Json::parse(R"({"AllowRules":[null,{"Description":"d","TargetFilter":"*:22","UnknownProperties":[]}],
            "Listeners":[{"BindAddr":"0.0.0.0:1080","BindAddrHost":null,"BindAddrPort":1080,"Description":null,
              "Mode":2,"Target":"t:22","UnknownProperties":null}]})"));
    expectRoundTrip(QuenduvarGatewayTunnelConnection::staticType(), tunnel);

    const std::string bastion = fullForm(AzureBastionConnection::staticType(),
        Json::parse(R"({"AzureCloud":1,"BrokeredAuthentication":2,"ProxyHostPort":8080,"VPNMode":2,"Host":"vm"})"));
    expectRoundTrip(AzureBastionConnection::staticType(), bastion);
    expectRoundTrip(RDGatewayConnection::staticType(),
                    fullForm(RDGatewayConnection::staticType(), Json::parse(R"({"Host":"rdg","SafePassword":"s"})")));
    expectRoundTrip(JumpConnection::staticType(),
                    fullForm(JumpConnection::staticType(), Json::parse(R"({"JumpType":1,"ConnectionID":"c"})")));

    // One JSON through the proxy tunnel and its macOS form gives the same text.
    const std::string proxy = fullForm(ProxyTunnelConnection::staticType(),
        Json::parse(R"({"Host":"h","Port":3389,"ProxyType":1,"Usage":0,"UsedAsProxyWithSSHShell":true})"));
    expectRoundTrip(ProxyTunnelConnection::staticType(), proxy);
    expectRoundTrip(ProxyTunnelConnectionMac::staticType(), proxy);
}

TEST(VpnGatewayRecords, ReadsFollowTheirTables)
{
    struct Case {
        const RecordType& type;
        std::string json;
        std::string error; // the start of the error, or "no error"
    };
    const Case cases[] = {
        {QuenduvarGatewayConnection::staticType(), R"({"Port":443})", "Port"},
        {QuenduvarGatewayConnection::staticType(), R"({"Port":"443"})", "no error"},
        {AzureBastionConnection::staticType(), R"({"VPNMode":3})",
         "VPNMode: `3` is not one of the supported values: 0, 1, 2"},
        {AzureBastionConnection::staticType(), R"({"VPNMode":2})", "no error"},
        {ProxyTunnelConnection::staticType(), R"({"Usage":9})", "Usage"},
        {VPNConnection::staticType(), R"({"EmbeddedConnectScriptCompressed":{"any":[1]}})", "no error"},
        {VPNConnection::staticType(), R"({"VPNConnectionCommands":[1]})", "VPNConnectionCommands"},
        {VPNConnectionMac::staticType(), R"({"UnknownProperties":5})", "UnknownProperties"},
        {QuenduvarGatewayHealth::staticType(), R"({"TimeChecked":"yesterday"})", "TimeChecked"},
        {JumpCommand::staticType(), R"({"LocalDateTimeUtc":5})", "LocalDateTimeUtc"},
        {BrovikListener::staticType(), R"({"unknownProperties":{}})", "UnknownProperties"},
    };
    for (const Case& c : cases) {
        const std::string error = readError(c.type, c.json);
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.json << " gave " << error;
    }
    EXPECT_EQ(AzureBastionConnection::fromJson(Json::parse(R"({"VPNMode":2})")).vpnMode(),
              AzureBastionVPNMode::Default);

    // "vPNName" is the key with its first letter lower-cased; "vpnName" is no spelling of it.
    EXPECT_EQ(VPNConnection::fromJson(Json::parse(R"({"vPNName":"a"})")).vpnName(), QStringLiteral("a"));
    EXPECT_EQ(VPNConnection::fromJson(Json::parse(R"({"vpnName":"a"})")).vpnName(), std::nullopt);
    EXPECT_EQ(VPNConnection::fromJson(Json::parse(R"({"PingCustomPort":443.9})")).pingCustomPort(), 443);

    // A gateway drops "UnknownProperties"; a listener reads it in camelCase and writes it last.
    EXPECT_EQ(QuenduvarGateway::fromJson(Json::parse(R"({"UnknownProperties":[1]})")).toJson().contains(
                  "UnknownProperties"),
              false);
    EXPECT_EQ(BrovikListener::fromJson(Json::parse(R"({"unknownProperties":[1]})")).toJson()["UnknownProperties"],
              Json::parse("[1]"));

    // A second-exact UTC time is written with milliseconds.
    EXPECT_EQ(QuenduvarGatewayHealth::fromJson(Json::parse(R"({"TimeChecked":"2024-01-02T03:04:05Z"})"))
                  .toJson()["TimeChecked"],
              "2024-01-02T03:04:05.000Z");
}

// Gateways nest gateways, and a jump command a whole settings record, under the depth cap.
TEST(VpnGatewayRecords, NestedRecordsRoundTripUnderTheDepthCap)
{
    const std::string empty = Record::readNew(QuenduvarGateway::staticType(), Json::object())->toJson().dump();
    Json inner = Json::parse(empty);
    inner["Name"] = "leaf";
    Json middle = Json::parse(empty);
    middle["Members"] = Json::array({Json(), inner});
    Json outer = Json::parse(empty);
    outer["Members"] = Json::array({middle, Json()});
    expectRoundTrip(QuenduvarGateway::staticType(), outer.dump());

    std::string deep = "{}";
    for (int i = 0; i < 40; ++i)
        deep = R"({"Members":[)" + deep + "]}";
    EXPECT_NE(readError(QuenduvarGateway::staticType(), deep), "no error");
    EXPECT_THROW(QuenduvarGateway::fromText(deep), RecordReadError);

    const Json command = JumpCommand::fromJson(Json::parse(R"({"ParentConnection":{},"IsJump":true})")).toJson();
    EXPECT_EQ(command["ParentConnection"].size(), 535u);
    EXPECT_EQ(command["IsJump"], true);
}

TEST(VpnGatewayRecords, TwinsCarryTheirTables)
{
    EXPECT_EQ(twinOf(QuenduvarGatewayToken::staticType(),
                     R"({"GatewayID":"g","GatewayPort":443,"SessionID":"s","GatewayHost":"$NAME$","Token":"t"})"),
              Json::parse(R"({"GatewayHost":"gw","Token":"t"})"));
    EXPECT_EQ(twinOf(AzureBastionConnection::staticType(),
                     R"({"CredentialConnectionID":"c","ProxyCredentialConnectionID":"p-$NAME$","VPNMode":1})"),
              Json::parse(R"({"ProxyCredentialConnectionID":"p-gw"})"));
    EXPECT_TRUE(twinOf(VPNConnectionMac::staticType(), R"({"AdapterName":"$NAME$"})").is_null());
    EXPECT_TRUE(twinOf(ProxyTunnelConnectionMac::staticType(), R"({"Host":"h"})").is_null());
    EXPECT_EQ(twinOf(ProxyTunnelConnection::staticType(), R"({"Host":"h","Port":1,"ProxyType":1,"Password":"p"})"),
              Json::parse(R"({"Host":"h","Password":"p"})"));
    EXPECT_EQ(twinOf(RDGatewayConnection::staticType(), R"({"Domain":"","Host":"$NAME$"})"),
              Json::parse(R"({"Host":"gw"})"));
    EXPECT_EQ(twinOf(QuenduvarGatewayConnection::staticType(), R"({"Host":"h","Port":"443","IsEmpty":true})"),
              Json::parse(R"({"Host":"h","Port":"443"})"));
    EXPECT_EQ(twinOf(JumpCommand::staticType(), R"({"ID":"$NAME$","IsJump":true,"ParentConnection":{"Name":"p"}})"),
              Json::parse(R"({"ID":"gw","ParentConnection":{"Name":"p"}})"));

    // The VPN twin: its resolved texts, add-on and commands; never "Mode" or "PersonalConnectionID".
    const Json vpn = twinOf(VPNConnection::staticType(),
        R"({"AdapterName":"$NAME$","Mode":1,"PersonalConnectionID":"p","UnknownProperties":[1],
            "VPNConnectionCommands":[null,{"Name":"$NAME$","Delay":3}],"GatewayToken":{"Token":"t","SessionID":"s"}})");
    EXPECT_EQ(vpn, Json::parse(R"({"AdapterName":"gw","GatewayToken":{"Token":"t"},
                                   "VPNConnectionCommands":[{},{"Name":"gw"}]})"));

    // A tunnel's lists become lists of twins; a null item an all-null twin.
    EXPECT_EQ(twinOf(QuenduvarGatewayTunnelConnection::staticType(),
                     R"({"Listeners":[null,{"BindAddr":"$NAME$","BindAddrPort":1,"Mode":1,"UnknownProperties":[]}]})"),
              Json::parse(R"({"Listeners":[{},{"BindAddr":"gw"}]})"));
}

TEST(VpnGatewayRecords, SessionIsWrittenOnlyAndNamesItsDestination)
{
    struct Case {
        const char* host;
        std::optional<qint64> port;
        const char* destination;
    };
    const Case cases[] = {
        {"h", 3389, "tcp://h:3389"},
        {"fe80::1", 3389, "tcp://[fe80::1]:3389"},
        {"[fe80::1]", 22, "tcp://[fe80::1]:22"},
        {"h", std::nullopt, "tcp://h"},
        {"", 22, ""},
    };
    for (const Case& c : cases) {
        QuenduvarGatewaySession session;
        session.setHost(QString::fromUtf8(c.host));
        session.setPort(c.port);
        EXPECT_EQ(session.destination(), QString::fromUtf8(c.destination)) << c.host;
    }
    QuenduvarGatewaySession session;
    session.setType(QuenduvarGatewaySessionType::Association);
    session.setProtocol(QStringLiteral("rdp"));
    const Json written = session.toJson();
    EXPECT_EQ(written["Type"], 1);
    EXPECT_EQ(QuenduvarGatewaySession::fromJson(written).fieldsSet(), 0) << "the session is never read";
}
