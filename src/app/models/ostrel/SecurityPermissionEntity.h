#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/enums/SecurityRoleOverride.h"
#include "models/enums/SecurityRoleRight.h"

namespace models {

// One right of a vault's security settings and who holds it.
#define QV_FIELDS_SecurityPermissionEntity(X) \
    X(allowedUsersAndRoles, setAllowedUsersAndRoles, "allowedUsersAndRoles", TextList, _,                    StrictList) \
    X(permission,           setPermission,           "permission",           Enum,     SecurityRoleRight,    0) \
    X(resolutionMode,       setResolutionMode,       "resolutionMode",       Enum,     SecurityRoleOverride, 0)
class SecurityPermissionEntity : public Record {
    QV_RECORD(SecurityPermissionEntity, Record, QV_FIELDS_SecurityPermissionEntity)

public:
    static SecurityPermissionEntity make(TextList allowedUsersAndRoles = {},
                                         SecurityRoleRight permission = SecurityRoleRight::View,
                                         SecurityRoleOverride resolutionMode = SecurityRoleOverride::Default);
};

} // namespace models
