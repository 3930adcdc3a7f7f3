#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PamPrivilegedAccessRiskIdentifierType(X) X(Name, 0) X(Sid, 1) X(Rid, 2) X(RoleTemplateID, 3)
QV_DECLARE_ENUM(PamPrivilegedAccessRiskIdentifierType)

} // namespace models
