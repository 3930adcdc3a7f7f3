#pragma once

#include "models/RecordMacros.h"
#include "models/connection/WebConnection.h"

namespace models {

// A web console: the web record plus its own block, written after the web keys. Its
// search and its twin look at its own rows only.
#define QV_FIELDS_PowerShellUniversalConnection(X) \
    X(passwordControlId, setPasswordControlId,  "PasswordControlId", Text, _, Search | Resolve) \
    X(submitControlId,   setSubmitControlId,    "SubmitControlId",   Text, _, Search | Resolve) \
    X(url,               setUrl,                "Url",               Text, _, Search | Resolve) \
    X(userNameControlId, setUserNameControlId,  "UserNameControlId", Text, _, Search | Resolve)

class PowerShellUniversalConnection : public WebConnection {
    QV_RECORD(PowerShellUniversalConnection, WebConnection, QV_FIELDS_PowerShellUniversalConnection)
};

} // namespace models
