#pragma once

#include "models/BaseConnection.h"
#include "models/credentials/PasswordListItem.h"
#include "models/enums/PasswordListSortPriority.h"

namespace models {

// A list of hosts kept as password-list items. Held under "HostListDetails".
#define QV_FIELDS_HostListConnection(X) \
    X(hostList,             setHostList,             "HostList",             RecordList,    PasswordListItem,         Resolve) \
    X(hostListItemId,       setHostListItemId,       "HostListItemId",       Text,          _,                        Resolve) \
    X(hostListSortPriority, setHostListSortPriority, "HostListSortPriority", Enum,          PasswordListSortPriority, 0)

class HostListConnection : public BaseConnection {
    QV_RECORD(HostListConnection, BaseConnection, QV_FIELDS_HostListConnection)
};

} // namespace models
