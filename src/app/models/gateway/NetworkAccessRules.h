#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"
#include "models/gateway/NetworkAccessRule.h"

namespace models {

// A gateway's allow list and deny list.
#define QV_FIELDS_NetworkAccessRules(X) \
    X(allowList, setAllowList,  "AllowList", RecordList, NetworkAccessRule, 0) \
    X(denyList,  setDenyList,   "DenyList",  RecordList, NetworkAccessRule, 0)

class NetworkAccessRules : public Record {
    QV_RECORD(NetworkAccessRules, Record, QV_FIELDS_NetworkAccessRules)
};

} // namespace models
