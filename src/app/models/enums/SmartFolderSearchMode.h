#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SmartFolderSearchMode(X) X(Default, 0) X(PowerShell, 1) X(Regex, 2)
QV_DECLARE_ENUM(SmartFolderSearchMode)

} // namespace models
