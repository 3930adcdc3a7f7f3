#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PamScriptCommandType(X) X(AccountDiscovery, 0) X(Heartbeat, 1) X(ResetPassword, 2) X(Propagation, 3)
QV_DECLARE_ENUM(PamScriptCommandType)

} // namespace models
