#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_BitsPerByte(X) X(cs7, 0) X(cs8, 1)
QV_DECLARE_ENUM(BitsPerByte)

} // namespace models
