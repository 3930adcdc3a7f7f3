#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"

namespace models {

// A script file or an embedded script.
#define QV_FIELDS_ScriptConnection(X) \
    X(arguments,                setArguments,                "Arguments",                Text, _, Resolve) \
    X(domain,                   setDomain,                   "Domain",                   Text, _, Resolve) \
    X(embeddedScript,           setEmbeddedScript,           "EmbeddedScript",           Text, _, Resolve) \
    X(embeddedScriptCompressed, setEmbeddedScriptCompressed, "EmbeddedScriptCompressed", Any,  _, 0) \
    X(fileName,                 setFileName,                 "FileName",                 Text, _, Resolve) \
    X(host,                     setHost,                     "Host",                     Text, _, Resolve) \
    X(isEmbeddedScript,         setIsEmbeddedScript,         "IsEmbeddedScript",         Bool, _, 0) \
    X(password,                 setPassword,                 "Password",                 Text, _, Secret | Resolve) \
    X(runAsAdministrator,       setRunAsAdministrator,       "RunAsAdministrator",       Bool, _, 0) \
    X(safePassword,             setSafePassword,             "SafePassword",             Text, _, Secret | Resolve) \
    X(userName,                 setUserName,                 "UserName",                 Text, _, Resolve)

class ScriptConnection : public BaseConnection {
    QV_RECORD(ScriptConnection, BaseConnection, QV_FIELDS_ScriptConnection)
};

} // namespace models
