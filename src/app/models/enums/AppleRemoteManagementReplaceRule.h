#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_AppleRemoteManagementReplaceRule(X)                                                                  \
    X(Ask, 0) X(Force, 1) X(RenameExisting, 2) X(RenameNew, 3) X(IfOlder, 4)
QV_DECLARE_ENUM(AppleRemoteManagementReplaceRule)

} // namespace models
