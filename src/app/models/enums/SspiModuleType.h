#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SspiModuleType(X) X(Default, 0) X(System, 1) X(Portable, 2)
QV_DECLARE_ENUM(SspiModuleType)

} // namespace models
