#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_VaultContentType(X)                                                                    \
    X(Default, 0) X(Everything, 1) X(Secrets, 2) X(Credentials, 3) X(BusinessInformation, 4) X(PAM, 5)
QV_DECLARE_ENUM(VaultContentType)

} // namespace models
