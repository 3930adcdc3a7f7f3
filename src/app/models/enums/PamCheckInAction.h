#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PamCheckInAction(X) X(Default, 0) X(None, 1) X(ResetPassword, 2)
QV_DECLARE_ENUM(PamCheckInAction)

} // namespace models
