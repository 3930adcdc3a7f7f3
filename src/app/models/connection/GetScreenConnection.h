#pragma once

#include "models/RecordMacros.h"
#include "models/connection/WebConnection.h"
#include "models/enums/GetScreenMode.h"

namespace models {

// A web console: the web record plus its own block, written after the web keys. Its
// search and its twin look at its own rows only.
#define QV_FIELDS_GetScreenConnection(X) \
    X(mode,              setMode,               "Mode",              Enum, GetScreenMode, 0) \
    X(passwordControlId, setPasswordControlId,  "PasswordControlId", Text, _,             Search | Resolve) \
    X(permanentLinkId,   setPermanentLinkId,    "PermanentLinkId",   Text, _,             Search | Resolve) \
    X(userNameControlId, setUserNameControlId,  "UserNameControlId", Text, _,             Search | Resolve)

class GetScreenConnection : public WebConnection {
    QV_RECORD(GetScreenConnection, WebConnection, QV_FIELDS_GetScreenConnection)
};

} // namespace models
