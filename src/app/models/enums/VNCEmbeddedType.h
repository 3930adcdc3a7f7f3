#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_VNCEmbeddedType(X) X(Default, 0) X(FreeVNC, 1) X(UltraVNC, 2) X(ZorvelVNC, 3)
QV_DECLARE_ENUM(VNCEmbeddedType)

} // namespace models
