#pragma once

#include "models/RecordMacros.h"
#include "models/connection/WebConnection.h"
#include "models/enums/ILOVersion.h"

namespace models {

// A web console: the web record plus its own block, written after the web keys. Its
// search and its twin look at its own rows only.
#define QV_FIELDS_ILOConnection(X) \
    X(formId,                    setFormId,                     "FormId",                    Text, _,          Search | Resolve) \
    X(overrideFormId,            setOverrideFormId,             "OverrideFormId",            Text, _,          Search | Resolve) \
    X(overridePasswordControlId, setOverridePasswordControlId,  "OverridePasswordControlId", Text, _,          Search | Resolve) \
    X(overrideSubmitControlId,   setOverrideSubmitControlId,    "OverrideSubmitControlId",   Text, _,          Search | Resolve) \
    X(overrideUsernameControlId, setOverrideUsernameControlId,  "OverrideUsernameControlId", Text, _,          Search | Resolve) \
    X(passwordControlId,         setPasswordControlId,          "PasswordControlId",         Text, _,          Search | Resolve) \
    X(submitControlId,           setSubmitControlId,            "SubmitControlId",           Text, _,          Search | Resolve) \
    X(url,                       setUrl,                        "Url",                       Text, _,          Search | Resolve) \
    X(userNameControlId,         setUserNameControlId,          "UserNameControlId",         Text, _,          Search | Resolve) \
    X(version,                   setVersion,                    "Version",                   Enum, ILOVersion, 0)

class ILOConnection : public WebConnection {
    QV_RECORD(ILOConnection, WebConnection, QV_FIELDS_ILOConnection)
};

} // namespace models
