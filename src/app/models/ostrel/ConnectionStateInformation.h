#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/enums/ConnectionStateType.h"

namespace models {

// A state of a server entry: a check-out, an edit lock or a running session.
#define QV_FIELDS_ConnectionStateInformation(X) \
    X(connectionID,      setConnectionID,      "connectionID",      Text,          _,                                     0) \
    X(expirationDate,    setExpirationDate,    "expirationDate",    Text,          _,                                     0) \
    X(machineName,       setMachineName,       "machineName",       Text,          _,                                     0) \
    X(state,             setState,             "state",             Enum,          ConnectionStateType,                   0) \
    X(unknownProperties, setUnknownProperties, "unknownProperties", RawList,       _,                                     0) \
    X(userID,            setUserID,            "userID",            Text,          _,                                     0)
class ConnectionStateInformation : public Record {
    QV_RECORD(ConnectionStateInformation, Record, QV_FIELDS_ConnectionStateInformation)
};

} // namespace models
