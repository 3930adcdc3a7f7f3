#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_AuthentificationLevel(X) X(ConnectDontWarnMe, 0) X(DontConnect, 1) X(WarnMe, 2) X(Default, 3)
QV_DECLARE_ENUM(AuthentificationLevel)

} // namespace models
