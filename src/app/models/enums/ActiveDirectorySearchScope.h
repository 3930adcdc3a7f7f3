#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ActiveDirectorySearchScope(X) X(OneLevel, 0) X(Subtree, 1)
QV_DECLARE_ENUM(ActiveDirectorySearchScope)

} // namespace models
