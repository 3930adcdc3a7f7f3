#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"

namespace models {

class Connection;

// A jump command: a whole settings record under "ParentConnection", under the
// same-type depth cap of the reader.
#define QV_FIELDS_JumpCommand(X) \
    X(dataSourceID,      setDataSourceID,       "DataSourceID",      Text,     _,          Resolve) \
    X(id,                setId,                 "ID",                Text,     _,          Resolve) \
    X(isJump,            setIsJump,             "IsJump",            Bool,     _,          0) \
    X(localDateTimeUtc,  setLocalDateTimeUtc,   "LocalDateTimeUtc",  DateTime, _,          0) \
    X(parentConnection,  setParentConnection,   "ParentConnection",  Record,   Connection, Resolve) \
    X(serverDateTimeUtc, setServerDateTimeUtc,  "ServerDateTimeUtc", DateTime, _,          0)

class JumpCommand : public BaseConnection {
    QV_RECORD(JumpCommand, BaseConnection, QV_FIELDS_JumpCommand)
};

} // namespace models
