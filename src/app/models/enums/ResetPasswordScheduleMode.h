#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ResetPasswordScheduleMode(X) X(None, 0) X(Inherited, 1) X(Custom, 2) X(Default, 3) X(FromProvider, 4)
QV_DECLARE_ENUM(ResetPasswordScheduleMode)

} // namespace models
