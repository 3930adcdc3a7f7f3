#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CyberArkApiVersion(X) X(Default, 0) X(V9, 1) X(V10, 2) X(V12, 3)
QV_DECLARE_ENUM(CyberArkApiVersion)

} // namespace models
