#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PermissionSetType(X) X(Shared, 0) X(PAM, 1)
QV_DECLARE_ENUM(PermissionSetType)

} // namespace models
