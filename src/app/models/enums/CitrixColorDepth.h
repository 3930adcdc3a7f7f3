#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CitrixColorDepth(X) X(Color16, 0) X(Color256, 1) X(Color16Bit, 2) X(Color24Bit, 3)
QV_DECLARE_ENUM(CitrixColorDepth)

} // namespace models
