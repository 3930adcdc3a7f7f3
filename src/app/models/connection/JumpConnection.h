#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/JumpType.h"

namespace models {

// Where an entry's jump host comes from.
#define QV_FIELDS_JumpConnection(X) \
    X(connectionID,             setConnectionID,              "ConnectionID",             Text, _,        Resolve) \
    X(filterIsJumpHost,         setFilterIsJumpHost,          "FilterIsJumpHost",         Bool, _,        0) \
    X(jumpType,                 setJumpType,                  "JumpType",                 Enum, JumpType, 0) \
    X(privateVaultSearchString, setPrivateVaultSearchString,  "PrivateVaultSearchString", Text, _,        Resolve)

class JumpConnection : public BaseConnection {
    QV_RECORD(JumpConnection, BaseConnection, QV_FIELDS_JumpConnection)
};

} // namespace models
