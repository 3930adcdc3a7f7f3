#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/enums/ConnectionType.h"

namespace models::server {

// The server's four-key summary of an entry (the connection settings have a larger
// namesake); callers find the entry among the loaded tree nodes by its id.
#define QV_FIELDS_BaseConnectionInfo(X) \
    X(id,             setId,             "id",             Text,          _,                                     0) \
    X(name,           setName,           "name",           Text,          _,                                     0) \
    X(group,          setGroup,          "group",          Text,          _,                                     0) \
    X(connectionType, setConnectionType, "connectionType", Enum,          ConnectionType,                        0)
class BaseConnectionInfo : public Record {
    QV_RECORD(BaseConnectionInfo, Record, QV_FIELDS_BaseConnectionInfo)
};

} // namespace models::server
