#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_OTPCombineMode(X) \
    X(None, 0) X(Append, 1) X(Prepend, 2) X(SessionSpecific, 3) X(Inherited, 4) X(AppendToUsername, 5) \
    X(PrependToUsername, 6) X(AppendWithPush, 7)
QV_DECLARE_ENUM(OTPCombineMode)

} // namespace models
