#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_KeePassMode(X) X(Direct, 0) X(Plugin, 1)
QV_DECLARE_ENUM(KeePassMode)

} // namespace models
