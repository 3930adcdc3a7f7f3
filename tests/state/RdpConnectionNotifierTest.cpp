#include "models/Connection.h"
#include "state/RdpConnectionNotifier.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace models;

namespace {

std::shared_ptr<const Connection> settingsOf(const char* json)
{
    return std::make_shared<const Connection>(Connection::fromJson(Json::parse(json)));
}

DecryptedEntry entryWith(const char* json)
{
    DecryptedEntry entry;
    entry.setConnection(*settingsOf(json));
    return entry;
}

// What the tab enables, in one comparable value.
struct Enabled {
    bool hostReadOnly, tokenReadOnly, logonMethod, ping, bypass, useRemote, credentialsButton;
    bool operator==(const Enabled&) const = default;
};

Enabled enabledOf(const RdpConnectionNotifier& n)
{
    return {n.hostReadOnly(),         n.tokenReadOnly(),
            n.logonMethodEnabled(),   n.pingForGatewayActive(),
            n.bypassRDGatewayActive(), n.useRemoteComputerCredentialsActive(),
            n.credentialsButtonEnabled()};
}

} // namespace

TEST(RdpConnectionNotifier, LoadsTheTabFromTheEntry)
{
    RdpConnectionNotifier n;
    QSignalSpy changed(&n, &NotifierBase::changed);
    const DecryptedEntry full = entryWith(R"({"AuthentificationLevel": 1, "RDP": {
        "GatewayCredentialsSource": 5, "NetworkLevelAuthentication": false, "GatewayHostname": "gw.corp",
        "GatewayAccessToken": "tok", "PingForGateway": true, "PromptCredentialOnce": true,
        "GatewayUsageMethod": 4}})");
    n.setRdpConnectionValues(&full);
    EXPECT_EQ(changed.count(), 1);
    const RdpConnectionState& s = n.state();
    EXPECT_EQ(s.authentificationLevelsSelectedIndex, 1);
    EXPECT_EQ(s.authentificationLevelsValue, QStringLiteral("1"));
    EXPECT_EQ(s.logonMethodValue, QStringLiteral("3"));
    EXPECT_FALSE(s.networkAuthentication);
    EXPECT_EQ(s.gatewayHost, QStringLiteral("gw.corp"));
    EXPECT_EQ(s.gatewayAccessToken, QStringLiteral("tok"));
    EXPECT_TRUE(s.pingForGateway);
    EXPECT_TRUE(s.useRemoteComputerCredentials);
    EXPECT_EQ(s.gatewayUsage, RDPGatewayUsageMethod::NoneDetect);

    // Whatever was loaded or chosen before, an entry without settings, without an RDP
    // record, or with empty keys gives the defaults; the bypass choice is always cleared.
    const DecryptedEntry noRdp = entryWith(R"({"Name": "x"})");
    const DecryptedEntry emptyRdp = entryWith(R"({"RDP": {}})");
    const DecryptedEntry noSettings;
    for (const DecryptedEntry* entry : {&noRdp, &emptyRdp, &noSettings, static_cast<const DecryptedEntry*>(nullptr)}) {
        n.setRdpConnectionValues(&full);
        n.setBypassRDGateway(true);
        n.setRdpConnectionValues(entry);
        const RdpConnectionState& d = n.state();
        EXPECT_EQ(d.logonMethodValue, QStringLiteral("2"));
        EXPECT_EQ(d.authentificationLevelsSelectedIndex, 3);
        EXPECT_EQ(d.authentificationLevelsValue, QStringLiteral("3"));
        EXPECT_TRUE(d.networkAuthentication);
        EXPECT_EQ(d.gatewayHost, QString());
        EXPECT_EQ(d.gatewayAccessToken, QString());
        EXPECT_FALSE(d.pingForGateway);
        EXPECT_FALSE(d.bypassRDGateway);
        EXPECT_FALSE(d.useRemoteComputerCredentials);
        EXPECT_EQ(d.gatewayUsage, RDPGatewayUsageMethod::ProxyModeNoneDirect);
    }
}

TEST(RdpConnectionNotifier, GatewayUsageShowsOneOfThreeChoices)
{
    struct Case {
        const char* settings;
        RDPGatewayUsageMethod shown;
    };
    const Case cases[] = {
        {R"({"RDP": {"GatewayUsageMethod": 0}})", RDPGatewayUsageMethod::ProxyModeNoneDirect},
        {R"({"RDP": {"GatewayUsageMethod": 1}})", RDPGatewayUsageMethod::ModeDirect},
        {R"({"RDP": {"GatewayUsageMethod": 2}})", RDPGatewayUsageMethod::ProxyModeNoneDirect},
        {R"({"RDP": {"GatewayUsageMethod": 3}})", RDPGatewayUsageMethod::ProxyModeNoneDirect},
        {R"({"RDP": {"GatewayUsageMethod": 4}})", RDPGatewayUsageMethod::NoneDetect},
        {R"({"RDP": {"GatewayUsageMethod": null}})", RDPGatewayUsageMethod::ProxyModeNoneDirect},
        {R"({})", RDPGatewayUsageMethod::ProxyModeNoneDirect},
    };
    for (const Case& c : cases) {
        RdpConnectionNotifier n;
        n.setGatewayUsage(RDPGatewayUsageMethod::ModeDirect);
        QSignalSpy changed(&n, &NotifierBase::changed);
        const auto settings = settingsOf(c.settings);
        n.initGatewayUsageSelection(settings.get());
        EXPECT_EQ(n.state().gatewayUsage, c.shown) << c.settings;
        EXPECT_EQ(changed.count(), 0) << "initGatewayUsageSelection does not notify";
        DecryptedEntry entry;
        entry.setConnection(*settings);
        n.setRdpConnectionValues(&entry);
        EXPECT_EQ(n.state().gatewayUsage, c.shown) << c.settings;
    }
    RdpConnectionNotifier n;
    n.setGatewayUsage(RDPGatewayUsageMethod::NoneDetect);
    n.initGatewayUsageSelection(nullptr);
    EXPECT_EQ(n.state().gatewayUsage, RDPGatewayUsageMethod::ProxyModeNoneDirect);
}

TEST(RdpConnectionNotifier, EnableRulesFollowTheGatewayUsage)
{
    struct Case {
        RDPGatewayUsageMethod usage;
        bool useRemoteCredentials;
        Enabled expected;
    };
    // hostReadOnly, tokenReadOnly, logonMethod, ping, bypass, useRemote, credentialsButton
    const Case cases[] = {
        {RDPGatewayUsageMethod::ModeDirect, false, {true, true, false, false, false, false, false}},
        {RDPGatewayUsageMethod::NoneDetect, false, {true, true, false, false, false, false, false}},
        {RDPGatewayUsageMethod::NoneDetect, true, {true, true, false, false, false, false, false}},
        {RDPGatewayUsageMethod::ProxyModeNoneDirect, false, {false, false, true, true, false, true, true}},
        {RDPGatewayUsageMethod::ProxyModeNoneDirect, true, {false, false, true, true, false, true, false}},
    };
    for (const Case& c : cases) {
        RdpConnectionNotifier n;
        n.setGatewayUsage(c.usage);
        n.setUseRemoteComputerCredentials(c.useRemoteCredentials);
        EXPECT_EQ(enabledOf(n), c.expected) << int(c.usage) << " " << c.useRemoteCredentials;
    }
}

TEST(RdpConnectionNotifier, EverySetterStoresAndNotifies)
{
    RdpConnectionNotifier n;
    QSignalSpy changed(&n, &NotifierBase::changed);
    n.setAuthentificationLevelsValue(QStringLiteral("2"));
    n.setAuthentificationLevelsSelectedIndex(2);
    n.setNetworkAuthentication(true); // unchanged, still told
    n.setLogonMethodValue(std::nullopt);
    n.setPingForGateway(true);
    n.setBypassRDGateway(true);
    n.setUseRemoteComputerCredentials(true);
    n.setGatewayUsage(RDPGatewayUsageMethod::ModeDirect);
    n.setGatewayHost(QStringLiteral("h"));
    n.setGatewayAccessToken(QStringLiteral("t"));
    n.setCancelHovered(true);
    EXPECT_EQ(changed.count(), 11);
    RdpConnectionState expected;
    expected.authentificationLevelsValue = QStringLiteral("2");
    expected.authentificationLevelsSelectedIndex = 2;
    expected.logonMethodValue = std::nullopt;
    expected.pingForGateway = expected.bypassRDGateway = expected.useRemoteComputerCredentials = true;
    expected.gatewayUsage = RDPGatewayUsageMethod::ModeDirect;
    expected.gatewayHost = QStringLiteral("h");
    expected.gatewayAccessToken = QStringLiteral("t");
    expected.cancelHovered = true;
    EXPECT_TRUE(n.state() == expected);

    // The choices, with the positions the tab stores.
    ASSERT_EQ(RdpConnectionNotifier::authentificationLevels().size(), 4);
    EXPECT_EQ(RdpConnectionNotifier::authentificationLevels()[3].label, QStringLiteral("lblDefault"));
    EXPECT_EQ(RdpConnectionNotifier::authentificationLevels()[3].value, QStringLiteral("3"));
    ASSERT_EQ(RdpConnectionNotifier::logonMethods().size(), 4);
    EXPECT_EQ(RdpConnectionNotifier::logonMethods()[2].label, QStringLiteral("lblAllowMeToSelectLater"));
    EXPECT_EQ(RdpConnectionNotifier::logonMethods()[3].value, QStringLiteral("3"));
}

TEST(RdpConnectionNotifier, SavingWritesCodesNotPositions)
{
    struct Case {
        const char* logonValue;
        Json storedCode;
    };
    // Positions 2 and 3 are the codes 4 and 5; a value that is no position keeps what
    // was stored (1).
    const Case cases[] = {{"0", 0}, {"1", 1}, {"2", 4}, {"3", 5}, {"4", 1}, {"x", 1}};
    for (const Case& c : cases) {
        Connection settings = Connection::fromJson(Json::parse(R"({"RDP": {"GatewayCredentialsSource": 1}})"));
        RdpConnectionNotifier n;
        n.setLogonMethodValue(QString::fromLatin1(c.logonValue));
        n.saveInto(settings);
        const Json rdp = settings.toJson()["RDP"];
        EXPECT_EQ(rdp["GatewayCredentialsSource"], c.storedCode) << c.logonValue;
        // What is written reads back.
        EXPECT_NO_THROW(Connection::fromJson(settings.toJson())) << c.logonValue;
    }

    // Everything the tab edits, into settings that hold no RDP record yet; the other
    // settings stay as they were.
    Connection settings = Connection::fromJson(Json::parse(R"({"Name": "n"})"));
    RdpConnectionNotifier n;
    const DecryptedEntry loaded = entryWith(R"({"AuthentificationLevel": 0, "RDP": {"GatewayUsageMethod": 1,
        "GatewayHostname": "gw", "PingForGateway": true, "GatewayCredentialsSource": 4, "ZoomLevel": 150}})");
    n.setRdpConnectionValues(&loaded);
    n.setBypassRDGateway(true);
    n.saveInto(settings);
    const Json out = settings.toJson();
    EXPECT_EQ(out["Name"], "n");
    EXPECT_EQ(out["AuthentificationLevel"], 0);
    const Json& rdp = out["RDP"];
    EXPECT_EQ(rdp["GatewayUsageMethod"], 1);
    EXPECT_EQ(rdp["GatewayHostname"], "gw");
    EXPECT_EQ(rdp["GatewayAccessToken"], nullptr);
    EXPECT_EQ(rdp["GatewayCredentialsSource"], 4);
    EXPECT_EQ(rdp["PingForGateway"], true);
    EXPECT_EQ(rdp["PromptCredentialOnce"], false);
    EXPECT_EQ(rdp["NetworkLevelAuthentication"], true);
    EXPECT_EQ(rdp["ZoomLevel"], nullptr) << "a new record holds only what the tab sets";

    // Saving into the entry it was loaded from keeps the record's other values.
    Connection same = *loaded.connection();
    n.saveInto(same);
    EXPECT_EQ(same.toJson()["RDP"]["ZoomLevel"], 150);
}
