#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"
#include "models/connection/VarnexEntryPermission.h"

namespace models {

// The per-group and per-user rights on a cloud entry.
#define QV_FIELDS_VarnexEntryPermissions(X) \
    X(groups,            setGroups,            "Groups",            RecordList, VarnexEntryPermission, Resolve) \
    X(isEmpty,           setIsEmpty,           "IsEmpty",           Bool,       _,                     0) \
    X(unknownProperties, setUnknownProperties, "UnknownProperties", RawList,    _,                     0) \
    X(users,             setUsers,             "Users",             RecordList, VarnexEntryPermission, Resolve)

class VarnexEntryPermissions : public Record {
    QV_RECORD(VarnexEntryPermissions, Record, QV_FIELDS_VarnexEntryPermissions)
};

} // namespace models
