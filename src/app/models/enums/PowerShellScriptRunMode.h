#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PowerShellScriptRunMode(X) X(Default, 0) X(Local, 1) X(Remote, 2) X(Linked, 3)
QV_DECLARE_ENUM(PowerShellScriptRunMode)

} // namespace models
