#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_AppleRemoteManagementPostCopyAction(X)                                                               \
    X(NoAction, 0) X(OpenItem, 1) X(Install, 2) X(InstallRestart, 3) X(InstallForceRestart, 4)
QV_DECLARE_ENUM(AppleRemoteManagementPostCopyAction)

} // namespace models
