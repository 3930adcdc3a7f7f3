#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_IntelAMTWebSecurityType(X) X(Default, 0) X(Http, 1) X(Https, 2)
QV_DECLARE_ENUM(IntelAMTWebSecurityType)

} // namespace models
