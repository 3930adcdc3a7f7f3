#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/enums/ConnectionStatusBehavior.h"
#include "models/ostrel/SecureMessageSaveModel.h"

namespace models {

// The body of an issue report about an entry: a secure message followed by the report's keys.
#define QV_FIELDS_Issue(X) \
    X(connectionId, setConnectionId, "connectionId", Text, _,                        0) \
    X(reporterId,   setReporterId,   "reporterId",   Text, _,                        0) \
    X(status,       setStatus,       "status",       Enum, ConnectionStatusBehavior, 0) \
    X(vaultId,      setVaultId,      "vaultId",      Text, _,                        0)
class Issue : public SecureMessageSaveModel {
    QV_RECORD(Issue, SecureMessageSaveModel, QV_FIELDS_Issue)
};

} // namespace models
