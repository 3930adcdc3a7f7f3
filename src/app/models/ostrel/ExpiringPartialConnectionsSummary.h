#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/ostrel/BaseConnectionInfo.h"

namespace models {

// The answer to the expiring-entries request: the two counts and the entries.
#define QV_FIELDS_ExpiringPartialConnectionsSummary(X) \
    X(expiredEntriesCount,        setExpiredEntriesCount,        "expiredEntriesCount",        Int,           _,                                     0) \
    X(expiringEntriesCount,       setExpiringEntriesCount,       "expiringEntriesCount",       Int,           _,                                     0) \
    X(expiringPartialConnections, setExpiringPartialConnections, "expiringPartialConnections", RecordList,    server::BaseConnectionInfo,            StrictList)
class ExpiringPartialConnectionsSummary : public Record {
    QV_RECORD(ExpiringPartialConnectionsSummary, Record, QV_FIELDS_ExpiringPartialConnectionsSummary)
};

} // namespace models
