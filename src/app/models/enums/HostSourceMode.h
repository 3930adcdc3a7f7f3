#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_HostSourceMode(X)                                                               \
    X(SessionSpecific, 0) X(HostEntry, 1) X(Inherited, 2) X(Prompt, 3) X(UserVaultHostEntry, 4)
QV_DECLARE_ENUM(HostSourceMode)

} // namespace models
