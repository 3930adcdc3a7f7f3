#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PassPortalHostMode(X) X(Default, 0) X(Custom, 1)
QV_DECLARE_ENUM(PassPortalHostMode)

} // namespace models
