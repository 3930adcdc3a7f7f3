#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"
#include "models/connection/MCPHttpHeader.h"
#include "models/enums/MCPAuthenticationMode.h"
#include "models/enums/MCPTransport.h"

namespace models {

// One Model Context Protocol server of an AI assistant. No unknown-property list.
#define QV_FIELDS_MCPConfiguration(X) \
    X(accessToken,         setAccessToken,         "AccessToken",          Text,        _,                      Secret | Resolve) \
    X(accountName,         setAccountName,         "AccountName",          Text,        _,                      Resolve) \
    X(arguments,           setArguments,           "Arguments",            Text,        _,                      Resolve) \
    X(authenticationMode,  setAuthenticationMode,  "AuthenticationMode",   Enum,        MCPAuthenticationMode,  0) \
    X(clientId,            setClientId,            "ClientId",             Text,        _,                      Resolve) \
    X(command,             setCommand,             "Command",              Text,        _,                      Resolve) \
    X(enabled,             setEnabled,             "Enabled",              Bool,        _,                      0) \
    X(httpHeaders,         setHttpHeaders,         "HttpHeaders",          RecordList,  MCPHttpHeader,          Resolve) \
    X(name,                setName,                "Name",                 Text,        _,                      Resolve) \
    X(overridePort,        setOverridePort,        "OverridePort",         Int,         _,                      0) \
    X(readOnly,            setReadOnly,            "ReadOnly",             Bool,        _,                      0) \
    X(refreshToken,        setRefreshToken,        "RefreshToken",         Text,        _,                      Secret | Resolve) \
    X(safeAccessToken,     setSafeAccessToken,     "SafeAccessToken",      Text,        _,                      Secret | Resolve) \
    X(safeRefreshToken,    setSafeRefreshToken,    "SafeRefreshToken",     Text,        _,                      Secret | Resolve) \
    X(tokenEndpoint,       setTokenEndpoint,       "TokenEndpoint",        Text,        _,                      Resolve) \
    X(transport,           setTransport,           "Transport",            Enum,        MCPTransport,           0) \
    X(url,                 setUrl,                 "Url",                  Text,        _,                      Resolve)

class MCPConfiguration : public Record {
    QV_RECORD(MCPConfiguration, Record, QV_FIELDS_MCPConfiguration)
};

} // namespace models
