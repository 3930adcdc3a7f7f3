#pragma once

#include "models/RecordMacros.h"
#include "models/connection/WebConnection.h"
#include "models/enums/DeskRollConnectMode.h"

namespace models {

// A web console: the web record plus its own block, written after the web keys. Its
// search and its twin look at its own rows only.
#define QV_FIELDS_DeskRollConnection(X) \
    X(connectMode,            setConnectMode,             "ConnectMode",            Enum, DeskRollConnectMode, 0) \
    X(passwordControlId,      setPasswordControlId,       "PasswordControlId",      Text, _,                   Search | Resolve) \
    X(selectedConnectionGuid, setSelectedConnectionGuid,  "SelectedConnectionGuid", Text, _,                   Search | Resolve) \
    X(selectedConnectionName, setSelectedConnectionName,  "SelectedConnectionName", Text, _,                   Search | Resolve) \
    X(userNameControlId,      setUserNameControlId,       "UserNameControlId",      Text, _,                   Search | Resolve)

class DeskRollConnection : public WebConnection {
    QV_RECORD(DeskRollConnection, WebConnection, QV_FIELDS_DeskRollConnection)
};

} // namespace models
