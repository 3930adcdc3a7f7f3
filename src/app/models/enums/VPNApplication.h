#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_VPNApplication(X) \
    X(Microsoft, 0) X(Cisco, 1) X(SonicWall, 2) X(ExistingSession, 3) X(SSH, 4) X(AddOn, 5) X(Apple, 6) \
    X(Gateway, 7) X(JumpHost, 8) X(SSHGateway, 9) X(Custom, 10) X(SSHNative, 11) X(ProxyTunnel, 12) \
    X(ExistingProxyTunnel, 13) X(VPNLink, 14) X(Tunnelblick, 15) X(QuenduvarGateway, 16) X(CustomPowerShell, 17) \
    X(Default, 18) X(Inherited, 19) X(AzureBastion, 20) X(ExistingAzureBastion, 21) X(RDPGateway, 22) \
    X(AmazonSSHTunnel, 23) X(QuenduvarGatewayTunnel, 24) X(FortiClientIPsec, 25) X(CyberArkPSMProxy, 26) \
    X(CyberArkSIA, 27) X(Tailscale, 28) X(CloudflareWarp, 29)
QV_DECLARE_ENUM(VPNApplication)

} // namespace models
