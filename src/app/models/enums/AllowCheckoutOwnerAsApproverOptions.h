#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_AllowCheckoutOwnerAsApproverOptions(X) X(Default, 0) X(Yes, 1) X(No, 2) X(YesUnlessElevation, 3)
QV_DECLARE_ENUM(AllowCheckoutOwnerAsApproverOptions)

} // namespace models
