#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CompressionLevel(X) X(RDP4, 0) X(RDP5, 1) X(RDP6, 2) X(RDP61, 3) X(RDP8, 4)
QV_DECLARE_ENUM(CompressionLevel)

} // namespace models
