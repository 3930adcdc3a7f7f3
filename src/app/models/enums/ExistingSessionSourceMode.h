#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ExistingSessionSourceMode(X) X(Default, 0) X(LinkedVault, 1) X(LinkedUserVault, 2) X(UserVaultSearch, 3)
QV_DECLARE_ENUM(ExistingSessionSourceMode)

} // namespace models
