#pragma once

#include "models/RecordMacros.h"
#include "models/connection/WebConnection.h"
#include "models/enums/IDracHtmlControlMode.h"

namespace models {

// A web console: the web record plus its own block, written after the web keys. Its
// search and its twin look at its own rows only.
#define QV_FIELDS_IDracConnection(X) \
    X(autoFillTimer,           setAutoFillTimer,            "AutoFillTimer",           Int,  _,                    Search) \
    X(customPasswordControlId, setCustomPasswordControlId,  "CustomPasswordControlId", Text, _,                    Search | Resolve) \
    X(customUserNameControlId, setCustomUserNameControlId,  "CustomUserNameControlId", Text, _,                    Search | Resolve) \
    X(htmlControlMode,         setHtmlControlMode,          "HtmlControlMode",         Enum, IDracHtmlControlMode, 0) \
    X(passwordControlId,       setPasswordControlId,        "PasswordControlId",       Text, _,                    Search | Resolve) \
    X(url,                     setUrl,                      "Url",                     Text, _,                    Search | Resolve) \
    X(useAutoFillTimer,        setUseAutoFillTimer,         "UseAutoFillTimer",        Bool, _,                    0) \
    X(useLegacyControlIDs,     setUseLegacyControlIDs,      "UseLegacyControlIDs",     Bool, _,                    0) \
    X(userNameControlId,       setUserNameControlId,        "UserNameControlId",       Text, _,                    Search | Resolve) \
    X(submitControlId,         setSubmitControlId,          "SubmitControlId",         Text, _,                    Search | Resolve)

class IDracConnection : public WebConnection {
    QV_RECORD(IDracConnection, WebConnection, QV_FIELDS_IDracConnection)
};

} // namespace models
