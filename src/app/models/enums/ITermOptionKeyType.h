#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ITermOptionKeyType(X) X(Normal, 0) X(Meta, 1) X(Esc, 2)
QV_DECLARE_ENUM(ITermOptionKeyType)

} // namespace models
