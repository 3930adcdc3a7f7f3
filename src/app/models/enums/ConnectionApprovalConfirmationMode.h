#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ConnectionApprovalConfirmationMode(X) \
    X(Default, 0) X(Inherited, 1) X(Enabled, 2) X(Disabled, 3) X(Root, 4)
QV_DECLARE_ENUM(ConnectionApprovalConfirmationMode)

} // namespace models
