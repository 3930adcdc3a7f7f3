#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"

namespace models {

#define QV_FIELDS_CloudBerryRemoteAssistantConnection(X) \
    X(link,      setLink,      "Link",       Text,  _,  Secret | Resolve) \
    X(safeLink,  setSafeLink,  "SafeLink",   Text,  _,  Secret | Resolve)

class CloudBerryRemoteAssistantConnection : public BaseConnection {
    QV_RECORD(CloudBerryRemoteAssistantConnection, BaseConnection, QV_FIELDS_CloudBerryRemoteAssistantConnection)
};

} // namespace models
