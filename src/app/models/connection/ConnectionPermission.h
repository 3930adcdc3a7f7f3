#pragma once

#include "models/RecordMacros.h"
#include "models/enums/SecurityRoleOverride.h"
#include "models/enums/SecurityRoleRight.h"

namespace models {

// One permission: a right, how it is overridden and the roles that hold it.
#define QV_FIELDS_ConnectionPermission(X) \
    X(isEmpty,           setIsEmpty,           "IsEmpty",           Bool,     _,                    0) \
    X(override,          setOverride,          "Override",          Enum,     SecurityRoleOverride, 0) \
    X(right,             setRight,             "Right",             Enum,     SecurityRoleRight,    0) \
    X(roles,             setRoles,             "Roles",             TextList, _,                    0) \
    X(unknownProperties, setUnknownProperties, "UnknownProperties", RawList,  _,                    0)

class ConnectionPermission : public Record {
    QV_RECORD(ConnectionPermission, Record, QV_FIELDS_ConnectionPermission)
};

} // namespace models
