#include <gtest/gtest.h>

#include "models/BusinessVpnTunnelGatewayHelper.h"
#include "models/CredentialSourceModeHelper.h"
#include "models/PamAccessHelper.h"
#include "shell/Container.h"
#include "state/PamPolicyNotifier.h"
#include "support/Async.h"
#include "support/LogFile.h"
#include "support/TempHome.h"

#include <stdexcept>

using namespace models;

namespace {

OstrelPrivateWebInstanceInfo instanceInfo(std::optional<bool> policiesEnabled, Json applications)
{
    OstrelPrivateWebInstanceInfo info;
    info.setPamUsagePoliciesEnabled(policiesEnabled);
    info.setPamUsageAvailableApplications(applications);
    return info;
}

OstrelVault vault(bool pamContent, std::optional<qint64> securityLevel, bool withSettings = true)
{
    Json json = Json::object();
    if (withSettings) {
        Json settings = Json::object();
        if (securityLevel)
            settings["vaultSecurityLevel"] = *securityLevel;
        if (pamContent)
            settings["vaultType"] = 2;
        json["repositorySettings"] = settings;
    }
    return OstrelVault::fromJson(json);
}

const QString kServer = QStringLiteral("server-1");

TEST(PamAccessHelperTest, ServerPolicyByVersionAndApplicationList)
{
    struct Case {
        const char* version;
        std::optional<bool> enabled;
        Json applications;
        bool allowed;
    };
    const Case cases[] = {
        {"2026.1.1.9", true, Json::array(), true},     // older server: policies not enforced
        {"2026.1.2.0", true, Json::array(), false},    // policies on, this application not listed
        {"2026.1.2.0", true, Json::array({1, 5}), true},
        {"2026.1.2.0", false, Json::array(), true},
        {"2026.1.2.0", std::nullopt, Json::array(), true},
        {"2026.1.2", true, Json::array(), false},      // a missing part counts as 0
        {"2026.2", true, Json::array({1}), false},
        {"2027.x.0.0", true, Json::array(), false},    // a part that is no number counts as 0
        {"2025.9.9.9", true, Json::array(), true},
        {"", true, Json::array(), false},              // an empty version counts as new enough
        {"2026.1.2.0", true, nullptr, false},
    };
    for (const auto& c : cases) {
        PamServerPolicy policy;
        const auto info = instanceInfo(c.enabled, c.applications);
        policy.seed(kServer, &info, QString::fromLatin1(c.version));
        EXPECT_EQ(policy.serverAllowsPam(kServer), c.allowed) << c.version << " " << c.applications.dump();
    }
    EXPECT_TRUE(PamAccessHelper::serverAtLeast(std::nullopt, PamAccessHelper::kPolicyVersion));
}

TEST(PamAccessHelperTest, RecordsAreForgottenAndIdsWithoutRecordAllow)
{
    PamServerPolicy policy;
    const auto refusing = instanceInfo(true, Json::array());
    policy.seed(kServer, &refusing, QStringLiteral("2026.1.2.0"));
    EXPECT_FALSE(policy.serverAllowsPam(kServer));
    EXPECT_TRUE(policy.serverAllowsPam(QStringLiteral("other")));
    EXPECT_TRUE(policy.serverAllowsPam(std::nullopt));
    EXPECT_TRUE(policy.serverAllowsPam(QString()));

    policy.seed(QString(), &refusing, QStringLiteral("2026.1.2.0")); // ignored
    EXPECT_EQ(policy.snapshot().size(), 1);
    policy.clear(kServer);
    EXPECT_TRUE(policy.serverAllowsPam(kServer));

    policy.seed(kServer, &refusing, QStringLiteral("2026.1.2.0"));
    policy.seed(kServer, nullptr, QStringLiteral("2026.1.2.0")); // no information: forgotten
    EXPECT_TRUE(policy.serverAllowsPam(kServer));

    policy.seed(kServer, &refusing, QStringLiteral("2026.1.2.0"));
    policy.restore({});
    EXPECT_TRUE(policy.serverAllowsPam(kServer));
}

TEST(PamAccessHelperTest, VaultEligibilityAndReasons)
{
    PamServerPolicy refusing;
    const auto info = instanceInfo(true, Json::array());
    refusing.seed(kServer, &info, QStringLiteral("2026.1.2.0"));
    const PamServerPolicy allowing;

    const OstrelVault high = vault(false, 1);
    const OstrelVault ordinary = vault(false, 0);
    const OstrelVault bare = vault(false, std::nullopt, false);
    const OstrelVault pam = vault(true, 0);
    EXPECT_TRUE(PamAccessHelper::isVaultPamEligible(&high));
    EXPECT_FALSE(PamAccessHelper::isVaultPamEligible(&ordinary));
    EXPECT_FALSE(PamAccessHelper::isVaultPamEligible(&bare));
    ASSERT_TRUE(pam.isPamVault());
    EXPECT_TRUE(PamAccessHelper::isVaultPamEligible(&pam)) << "whatever its security level";
    EXPECT_FALSE(PamAccessHelper::isVaultPamEligible(nullptr));

    EXPECT_EQ(PamAccessHelper::unavailableReasonKey(allowing, &ordinary, kServer),
              QStringLiteral("PamEntriesRequireHighSecurityVault"));
    EXPECT_EQ(PamAccessHelper::unavailableReasonKey(allowing, &high, kServer), std::nullopt);
    // The server's refusal comes first, for every vault.
    for (const OstrelVault* v : {&high, &ordinary})
        EXPECT_EQ(PamAccessHelper::unavailableReasonKey(refusing, v, kServer),
                  QStringLiteral("PamIsNotEnabledForThisApplicationInPamUsagePolicies"));
    EXPECT_EQ(PamAccessHelper::unavailableReasonMessage(allowing, &high, kServer), std::nullopt);

    struct SecretCase {
        const PamServerPolicy* policy;
        bool checkedOut, required, usable;
    };
    for (const auto& c : {SecretCase{&allowing, false, false, true}, SecretCase{&allowing, false, true, false},
                          SecretCase{&allowing, true, true, true}, SecretCase{&refusing, true, false, false}})
        EXPECT_EQ(PamAccessHelper::canUsePamSecrets(*c.policy, &high, kServer, c.checkedOut, c.required), c.usable);
}

QStringList labels(const QList<DropdownValue>& choices)
{
    QStringList out;
    for (const auto& choice : choices)
        out.append(choice.label.value_or(QString()));
    return out;
}

TEST(SourceModeListsTest, ListsAndPrivilegedAccessChoices)
{
    const auto& cloud = CredentialSourceModeHelper::supportedCredentialSourceModes();
    const auto& server = CredentialSourceModeHelper::supportedOstrelCredentialSourceModes();
    const auto& userVault = CredentialSourceModeHelper::supportedUserVaultCredentialSourceModes();
    ASSERT_EQ(cloud.size(), 11);
    EXPECT_EQ(server.size(), 10);
    EXPECT_EQ(userVault.size(), 8);
    // Values are the members' positions, which equal their codes.
    QStringList cloudValues;
    for (const auto& choice : cloud)
        cloudValues.append(*choice.value);
    EXPECT_EQ(cloudValues, (QStringList{"0", "1", "16", "4", "5", "7", "11", "13", "14", "15", "17"}));
    EXPECT_EQ(*userVault[4].value, QStringLiteral("6"));
    EXPECT_EQ(labels(HostSourceModeHelper::supportedHostSourceModes()),
              (QStringList{"lblHostConfigured", "lblLinkedVault", "lblInherited"}));

    const auto disabled = CredentialSourceModeHelper::disablePamModes(cloud);
    ASSERT_EQ(disabled.size(), 11);
    for (int i = 0; i < disabled.size(); ++i) {
        EXPECT_EQ(disabled[i].enabled, i != 7 && i != 8) << i;
        EXPECT_EQ(disabled[i].label, cloud[i].label);
    }
    for (const auto& choice : cloud)
        EXPECT_TRUE(choice.enabled) << "the shared list stays enabled";

    PamServerPolicy refusing;
    const auto info = instanceInfo(true, Json::array());
    refusing.seed(kServer, &info, QStringLiteral("2026.1.2.0"));
    const auto filteredServer = CredentialSourceModeHelper::filterPamModes(server, refusing, kServer);
    EXPECT_EQ(filteredServer.size(), 9);
    EXPECT_FALSE(labels(filteredServer).contains(QStringLiteral("lblMyPrivilegedAccount")));
    EXPECT_EQ(CredentialSourceModeHelper::filterPamModes(userVault, refusing, kServer).size(), 7);
    // Allowed, unknown or no data source: the list as it was.
    for (const auto& id : {std::optional<QString>(QStringLiteral("other")), std::optional<QString>(), std::optional<QString>(QString())})
        EXPECT_EQ(labels(CredentialSourceModeHelper::filterPamModes(server, refusing, id)), labels(server));
}

TEST(SourceModeListsTest, VpnMenus)
{
    const auto applications = BusinessVpnTunnelGatewayHelper::vpnApplicationDropdown();
    EXPECT_EQ(applications.size(), 25);
    for (auto left : {VPNApplication::AddOn, VPNApplication::Gateway, VPNApplication::SSHGateway,
                      VPNApplication::Default, VPNApplication::AmazonSSHTunnel})
        for (const auto& entry : applications)
            EXPECT_NE(entry.value, left);
    EXPECT_EQ(applications.first().value, VPNApplication::Microsoft);
    EXPECT_EQ(applications.first().labelKey, QStringLiteral("MicrosoftVPN"));
    EXPECT_EQ(applications.last().value, VPNApplication::CloudflareWarp);
    EXPECT_EQ(applications.first().iconSize, 18);

    const auto modes = BusinessVpnTunnelGatewayHelper::credentialSourceModeDropdown();
    ASSERT_EQ(modes.size(), 18);
    EXPECT_EQ(modes[12].labelKey, QStringLiteral("lblPromptForCredentials"));
    EXPECT_EQ(BusinessVpnTunnelGatewayHelper::vpnCloseModeDropdown().size(), 3);
    const auto connect = BusinessVpnTunnelGatewayHelper::vpnModeDropdown();
    ASSERT_EQ(connect.size(), 10);
    EXPECT_EQ(connect[6].labelKey, QStringLiteral("lblAskForConfirmationToConnect"));
    for (const auto& entry : connect)
        EXPECT_TRUE(entry.enabled);
}

// --- the per-window holder ----------------------------------------------------------

class FakeRequests : public QuickAccessRequests {
public:
    QCoro::Task<Json> request(QString method, Json) override
    {
        methods.append(method);
        if (fail)
            throw std::runtime_error("window not responding");
        Json copy = answer;
        co_return copy;
    }
    Json answer;
    bool fail = false;
    QStringList methods;
};

TEST(PamPolicyNotifierTest, QuickAccessWindowCopiesTheMainWindowsRecord)
{
    TempHome home;
    ProviderContainer mainWindow;
    ProviderContainer quickAccess;
    auto& main = mainWindow.read(pamPolicyNotifierProvider);
    auto& quick = quickAccess.read(pamPolicyNotifierProvider);
    ASSERT_NE(&main, &quick) << "each window has its own record";

    const auto refusing = instanceInfo(true, Json::array());
    main.seed(kServer, &refusing, QStringLiteral("2026.1.2.0"));
    const auto allowing = instanceInfo(true, Json::array({5}));
    main.seed(QStringLiteral("server-2"), &allowing, QStringLiteral("2026.1.2.0"));
    EXPECT_TRUE(quick.serverAllowsPam(kServer)) << "nothing copied yet";

    // The main window answers with its snapshot as JSON text; other values are dropped.
    FakeRequests requests;
    Json answer = Json::parse(main.snapshotJsonText().toStdString());
    answer["junk"] = "yes";
    requests.answer = answer.dump();
    int changes = 0;
    QObject::connect(&quick, &NotifierBase::changed, [&] { ++changes; });
    EXPECT_TRUE(runTask(quick.syncFromMainWindow(requests)));
    EXPECT_EQ(requests.methods, QStringList{QStringLiteral("getPamServerPolicy")});
    EXPECT_EQ(quick.serverPolicySnapshot(), main.serverPolicySnapshot());
    EXPECT_FALSE(quick.serverAllowsPam(kServer));
    EXPECT_TRUE(quick.serverAllowsPam(QStringLiteral("server-2")));
    EXPECT_EQ(changes, 1);
    const OstrelVault high = vault(false, 1);
    EXPECT_EQ(PamAccessHelper::unavailableReasonKey(quick.state(), &high, kServer),
              PamAccessHelper::unavailableReasonKey(main.state(), &high, kServer));

    // A failed exchange keeps the previous record and says why in the log.
    requests.fail = true;
    EXPECT_FALSE(runTask(quick.syncFromMainWindow(requests)));
    EXPECT_FALSE(quick.serverAllowsPam(kServer));
    EXPECT_TRUE(readLogFile().contains(QStringLiteral("Error syncing PAM usage policy over IPC: window not responding")));
    requests.fail = false;
    requests.answer = "not json";
    EXPECT_FALSE(runTask(quick.syncFromMainWindow(requests)));
    EXPECT_FALSE(quick.serverAllowsPam(kServer));

    main.clear(kServer);
    EXPECT_TRUE(main.serverAllowsPam(kServer));
    EXPECT_FALSE(quick.serverAllowsPam(kServer)) << "the windows do not share the record";
}

} // namespace
