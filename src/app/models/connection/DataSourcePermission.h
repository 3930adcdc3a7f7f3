#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"
#include "models/enums/SecurityRoleDataSourceRight.h"
#include "models/enums/SecurityRoleOverride.h"

namespace models {

// One right over a data source and how it is granted. Its twin carries nothing: every item of a
// resolved list of them is an all-null record.
#define QV_FIELDS_DataSourcePermission(X) \
    X(dataSourcePermissionDefaultValue, setDataSourcePermissionDefaultValue, "DataSourcePermissionDefaultValue", Bool,     _,                           0) \
    X(dataSourcePermissionValue,        setDataSourcePermissionValue,        "DataSourcePermissionValue",        Enum,     SecurityRoleOverride,        0) \
    X(isEmpty,                          setIsEmpty,                          "IsEmpty",                          Bool,     _,                           0) \
    X(override,                         setOverride,                         "Override",                         Enum,     SecurityRoleOverride,        0) \
    X(right,                            setRight,                            "Right",                            Enum,     SecurityRoleDataSourceRight, 0) \
    X(roles,                            setRoles,                            "Roles",                            TextList, _,                           0) \
    X(unknownProperties,                setUnknownProperties,                "UnknownProperties",                RawList,  _,                           0)

class DataSourcePermission : public Record {
    QV_RECORD(DataSourcePermission, Record, QV_FIELDS_DataSourcePermission)
};

} // namespace models
