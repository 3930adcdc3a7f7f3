#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_OstrelAdministrativeRoleAssignmentScopeType(X) X(global, 0) X(organizationalUnit, 1) X(repository, 2) X(gateway, 3) X(pamProvider, 4)
QV_DECLARE_ENUM(OstrelAdministrativeRoleAssignmentScopeType)

} // namespace models
