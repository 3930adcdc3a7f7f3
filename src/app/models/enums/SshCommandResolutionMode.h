#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SshCommandResolutionMode(X) X(Unknown, 0) X(Automatic, 1) X(BuiltIn, 2) X(Custom, 3)
QV_DECLARE_ENUM(SshCommandResolutionMode)

} // namespace models
