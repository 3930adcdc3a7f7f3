#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/TimeWorkedMode.h"

namespace models {

#define QV_FIELDS_TicketingJiraConnection(X) \
    X(apiToken,           setApiToken,           "ApiToken",            Text,  _,               Secret | Resolve) \
    X(assignedToMe,       setAssignedToMe,       "AssignedToMe",        Bool,  _,               0) \
    X(defaultProjectKey,  setDefaultProjectKey,  "DefaultProjectKey",   Text,  _,               Resolve) \
    X(instanceUri,        setInstanceUri,        "InstanceUri",         Text,  _,               Resolve) \
    X(pageSize,           setPageSize,           "PageSize",            Int,   _,               0) \
    X(safeApiToken,       setSafeApiToken,       "SafeApiToken",        Text,  _,               Secret | Resolve) \
    X(timeWorkedMode,     setTimeWorkedMode,     "TimeWorkedMode",      Enum,  TimeWorkedMode,  0) \
    X(username,           setUsername,           "Username",            Text,  _,               Resolve)

class TicketingJiraConnection : public BaseConnection {
    QV_RECORD(TicketingJiraConnection, BaseConnection, QV_FIELDS_TicketingJiraConnection)
};

} // namespace models
