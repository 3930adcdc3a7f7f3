#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ConnectionApprovalConfirmationType(X) \
    X(Default, 0) X(Inherited, 1) X(QuenduvarAtelionPush, 2) X(Email, 3) X(Root, 4)
QV_DECLARE_ENUM(ConnectionApprovalConfirmationType)

} // namespace models
