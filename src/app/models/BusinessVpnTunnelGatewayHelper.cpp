#include "models/BusinessVpnTunnelGatewayHelper.h"

#include "models/EnumType.h"

namespace models {

namespace {

template <class E>
struct Label {
    E member;
    const char* key; // null: the member has no menu entry
};

// Add-ons, the two legacy gateways, the default and the Amazon tunnel are configured
// elsewhere and have no entry.
constexpr Label<VPNApplication> kApplicationLabels[] = {
    {VPNApplication::Microsoft, "MicrosoftVPN"},
    {VPNApplication::Cisco, "CiscoVPN"},
    {VPNApplication::SonicWall, "SonicWallVPN"},
    {VPNApplication::ExistingSession, "lblSessionLink"},
    {VPNApplication::SSH, "lblSSH"},
    {VPNApplication::AddOn, nullptr},
    {VPNApplication::Apple, "AppleVPN"},
    {VPNApplication::Gateway, nullptr},
    {VPNApplication::JumpHost, "lblJumpHost"},
    {VPNApplication::SSHGateway, nullptr},
    {VPNApplication::Custom, "lblCustomVPNCMD"},
    {VPNApplication::SSHNative, "SSHNative"},
    {VPNApplication::ProxyTunnel, "lblProxyTunnelHTTPSOCKS4SOCKS4ASOCKS5"},
    {VPNApplication::ExistingProxyTunnel, "lblProxyTunnel"},
    {VPNApplication::VPNLink, "lblVPNLink"},
    {VPNApplication::Tunnelblick, "Tunnelblick"},
    {VPNApplication::QuenduvarGateway, "QuenduvarGateway"},
    {VPNApplication::CustomPowerShell, "lblCustomPowerShell"},
    {VPNApplication::Default, nullptr},
    {VPNApplication::Inherited, "lblInherited"},
    {VPNApplication::AzureBastion, "AzureBastion"},
    {VPNApplication::ExistingAzureBastion, "lblExistingAzureBastion"},
    {VPNApplication::RDPGateway, "RDPGateway"},
    {VPNApplication::AmazonSSHTunnel, nullptr},
    {VPNApplication::QuenduvarGatewayTunnel, "lblQuenduvarGatewayTunnel"},
    {VPNApplication::FortiClientIPsec, "FortiClientIPsec"},
    {VPNApplication::CyberArkPSMProxy, "lblCyberArkPSMProxy"},
    {VPNApplication::CyberArkSIA, "CyberArkSIA"},
    {VPNApplication::Tailscale, "lblTailscale"},
    {VPNApplication::CloudflareWarp, "CloudflareWarp"},
};

constexpr Label<CredentialSourceMode> kCredentialLabels[] = {
    {CredentialSourceMode::SessionSpecific, "lblUsernameAndPassword"},
    {CredentialSourceMode::CredentialEntry, "lblLinkedVault"},
    {CredentialSourceMode::Embedded, "lblEmbedded"},
    {CredentialSourceMode::Parent, "lblParent"},
    {CredentialSourceMode::Inherited, "lblInherited"},
    {CredentialSourceMode::MyDefault, "lblMyDefaultCredentials"},
    {CredentialSourceMode::Personal, "lblLinkedUserVault"},
    {CredentialSourceMode::None, "lblNone"},
    {CredentialSourceMode::Prompt, "lblPrompt"},
    {CredentialSourceMode::CurrentSession, "lblCurrentSession"},
    {CredentialSourceMode::SameAsManagement, "lblIntelAMTKVMSameAsAMTManagement"},
    {CredentialSourceMode::PrivateVaultSearch, "lblPrivateVaultSearch"},
    {CredentialSourceMode::SpecifyAtExecution, "lblPromptForCredentials"},
    {CredentialSourceMode::PrivilegedAccount, "lblPrivilegedAccount"},
    {CredentialSourceMode::MyPrivilegedAccount, "lblMyPrivilegedAccount"},
    {CredentialSourceMode::UseLinkedHostCredentials, "lblUseLinkedHostCredentials"},
    {CredentialSourceMode::LinkedExternalVaultCredential, "lblLinkedExternalVault"},
    {CredentialSourceMode::SocialLogin, "lblSocialLogin"},
};

constexpr Label<VPNCloseMode> kCloseLabels[] = {
    {VPNCloseMode::OnDisconnect, "lblOnDisconnect"},
    {VPNCloseMode::Manually, "lblManually"},
    {VPNCloseMode::Confirm, "lblConfirmDisconnection"},
};

constexpr Label<VPNMode> kModeLabels[] = {
    {VPNMode::None, "lblNotEnabled"},
    {VPNMode::AlwaysConnect, "lblAlwaysConnect"},
    {VPNMode::Manual, "lblConnectManually"},
    {VPNMode::ConnectPingHost, "lblConnectPingHost"},
    {VPNMode::ConnectPingHostCustom, "lblConnectPingHostCustom"},
    {VPNMode::Inherited, "lblInherited"},
    {VPNMode::Confirm, "lblAskForConfirmationToConnect"},
    {VPNMode::ConnectWithAdapter, "lblConnectWithAdapter"},
    {VPNMode::PromptPingHost, "lblPromptPingHost"},
    {VPNMode::CheckHTTPCode, "lblCheckHTTPCode"},
};

template <class E, size_t N>
const char* keyOf(const Label<E> (&labels)[N], E member)
{
    for (const auto& label : labels)
        if (label.member == member)
            return label.key;
    return nullptr;
}

// One entry per member of E in declaration order, leaving out members without a label.
template <class E, size_t N>
QList<MenuEntry<E>> entries(const Label<E> (&labels)[N], std::optional<int> iconSize = std::nullopt)
{
    QList<MenuEntry<E>> out;
    for (const EnumMember& member : enumTypeOf<E>().members()) {
        const E value = static_cast<E>(member.code);
        if (const char* key = keyOf(labels, value))
            out.append(MenuEntry<E>{value, QString::fromLatin1(key), true, iconSize});
    }
    return out;
}

} // namespace

QList<MenuEntry<VPNApplication>> BusinessVpnTunnelGatewayHelper::vpnApplicationDropdown()
{
    return entries(kApplicationLabels, kApplicationIconSize);
}

QList<MenuEntry<CredentialSourceMode>> BusinessVpnTunnelGatewayHelper::credentialSourceModeDropdown()
{
    return entries(kCredentialLabels);
}

QList<MenuEntry<VPNCloseMode>> BusinessVpnTunnelGatewayHelper::vpnCloseModeDropdown() { return entries(kCloseLabels); }

QList<MenuEntry<VPNMode>> BusinessVpnTunnelGatewayHelper::vpnModeDropdown() { return entries(kModeLabels); }

std::optional<QString> BusinessVpnTunnelGatewayHelper::labelKey(VPNApplication application)
{
    const char* key = keyOf(kApplicationLabels, application);
    return key ? std::optional(QString::fromLatin1(key)) : std::nullopt;
}

QString BusinessVpnTunnelGatewayHelper::labelKey(CredentialSourceMode mode)
{
    return QString::fromLatin1(keyOf(kCredentialLabels, mode));
}

QString BusinessVpnTunnelGatewayHelper::labelKey(VPNCloseMode mode) { return QString::fromLatin1(keyOf(kCloseLabels, mode)); }

QString BusinessVpnTunnelGatewayHelper::labelKey(VPNMode mode) { return QString::fromLatin1(keyOf(kModeLabels, mode)); }

} // namespace models
