#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"
#include "models/enums/NetworkAccessRuleType.h"

namespace models {

// One rule of a gateway's allow or deny list.
#define QV_FIELDS_NetworkAccessRule(X) \
    X(type,  setType,   "Type",  Enum, NetworkAccessRuleType, 0) \
    X(value, setValue,  "Value", Text, _,                     0)

class NetworkAccessRule : public Record {
    QV_RECORD(NetworkAccessRule, Record, QV_FIELDS_NetworkAccessRule)
};

} // namespace models
