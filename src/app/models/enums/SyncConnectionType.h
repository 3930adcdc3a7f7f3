#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SyncConnectionType(X) \
    X(None, 0) X(ActiveDirectory, 1) X(CSV, 2) X(Spiceworks, 3) X(ScreenConnect, 4) X(PELQ, 5) X(HyperV, 6) \
    X(VMWare, 7) X(EC2, 8) X(PowerShell, 9) X(KeePassXml, 10) X(Bitwarden, 11) X(Lansweeper, 12) X(JAMF, 13) \
    X(Azure, 14) X(NetBox, 15) X(Proxmox, 16)
QV_DECLARE_ENUM(SyncConnectionType)

} // namespace models
