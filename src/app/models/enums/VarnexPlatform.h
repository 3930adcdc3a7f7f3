#pragma once

#include "models/EnumType.h"

namespace models {

// The client platform behind an action, as the cloud service codes it.
#define QV_ENUM_VarnexPlatform(X)                                                                                  \
    X(Unknown, 0) X(WebClient, 1) X(Pelloquin, 2) X(QuenduvarWebLogin, 3) X(MobileApplication, 4) X(Importer, 5)   \
    X(Powershell, 6) X(Cendrel, 7) X(Trevalk, 8) X(AtelionMobile, 9) X(AtelionDesktop, 10) X(Scheduler, 11)        \
    X(SCIM, 12) X(PelloquinMac, 13) X(PelloquinAndroid, 14) X(PelloquinIOS, 15) X(PelloquinLinux, 16)
QV_DECLARE_ENUM(VarnexPlatform)

} // namespace models
