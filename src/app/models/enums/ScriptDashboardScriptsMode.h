#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ScriptDashboardScriptsMode(X) X(Default, 0) X(All, 1) X(Custom, 2)
QV_DECLARE_ENUM(ScriptDashboardScriptsMode)

} // namespace models
