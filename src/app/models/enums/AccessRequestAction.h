#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_AccessRequestAction(X) X(Execute, 0) X(ViewPassword, 1)
QV_DECLARE_ENUM(AccessRequestAction)

} // namespace models
