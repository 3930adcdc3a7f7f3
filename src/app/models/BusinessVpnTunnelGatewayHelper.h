#pragma once

// The menus of the cloud VPN settings: one plain entry per enumeration member, carrying
// the member itself and the localisation key of its label. The control kit turns them
// into its drop-down entries.

#include "models/enums/CredentialSourceMode.h"
#include "models/enums/VPNApplication.h"
#include "models/enums/VPNCloseMode.h"
#include "models/enums/VPNMode.h"

#include <QList>
#include <QString>

#include <optional>

namespace models {

template <class E>
struct MenuEntry {
    E value;
    QString labelKey;
    bool enabled = true;
    // The point size of the leading icon; none without an icon.
    std::optional<int> iconSize;
    bool operator==(const MenuEntry&) const = default;
};

class BusinessVpnTunnelGatewayHelper {
public:
    BusinessVpnTunnelGatewayHelper() = delete;

    static constexpr int kApplicationIconSize = 18;

    // A new list on every call.
    // The VPN applications the form can configure, in declaration order, with an icon.
    static QList<MenuEntry<VPNApplication>> vpnApplicationDropdown();
    static QList<MenuEntry<CredentialSourceMode>> credentialSourceModeDropdown();
    static QList<MenuEntry<VPNCloseMode>> vpnCloseModeDropdown();
    static QList<MenuEntry<VPNMode>> vpnModeDropdown();

    // The label key of one member; none for the VPN applications the form does not offer.
    static std::optional<QString> labelKey(VPNApplication application);
    static QString labelKey(CredentialSourceMode mode);
    static QString labelKey(VPNCloseMode mode);
    static QString labelKey(VPNMode mode);
};

} // namespace models
