#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ApproverOptions(X) X(Default, 0) X(Yes, 1) X(No, 2)
QV_DECLARE_ENUM(ApproverOptions)

} // namespace models
