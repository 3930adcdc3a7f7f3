#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/TeamViewerConnectionType.h"

namespace models {

#define QV_FIELDS_TeamViewerConnection(X) \
    X(connectionType,     setConnectionType,     "ConnectionType",      Enum,  TeamViewerConnectionType,  0) \
    X(id,                 setID,                 "ID",                  Text,  _,                         Resolve) \
    X(password,           setPassword,           "Password",            Text,  _,                         Secret | Resolve) \
    X(promptForPassword,  setPromptForPassword,  "PromptForPassword",   Bool,  _,                         0) \
    X(safePassword,       setSafePassword,       "SafePassword",        Text,  _,                         Secret | Resolve) \
    X(waitTime,           setWaitTime,           "WaitTime",            Int,   _,                         0)

class TeamViewerConnection : public BaseConnection {
    QV_RECORD(TeamViewerConnection, BaseConnection, QV_FIELDS_TeamViewerConnection)
};

} // namespace models
