#pragma once

#include "models/BaseConnection.h"
#include "models/connection/BaseConnectionOverride.h"
#include "models/connection/MRUConnection.h"
#include "models/credentials/ForbiddenPassword.h"

namespace models {

// Data the program keeps about an entry: recently used entries, override settings and
// a forbidden-password list. Held under "Internal". The presence flags are ordinary
// flags, never derived from the records.
#define QV_FIELDS_InternalConnection(X) \
    X(mruConnections,              setMruConnections,              "MRUConnections",              RecordList,    MRUConnection,          Resolve) \
    X(isEmpty,                     setIsEmpty,                     "IsEmpty",                     Bool,          _,                      0) \
    X(override,                    setOverride,                    "Override",                    Record,        BaseConnectionOverride, Resolve) \
    X(forbiddenPasswordSection,    setForbiddenPasswordSection,    "ForbiddenPasswordSection",    Record,        ForbiddenPassword,      Resolve) \
    X(hasOverride,                 setHasOverride,                 "HasOverride",                 Bool,          _,                      0) \
    X(hasForbiddenPasswordSection, setHasForbiddenPasswordSection, "HasForbiddenPasswordSection", Bool,          _,                      0)

class InternalConnection : public BaseConnection {
    QV_RECORD(InternalConnection, BaseConnection, QV_FIELDS_InternalConnection)
};

} // namespace models
