#pragma once

#include "models/RecordMacros.h"
#include "models/enums/UriHostNameType.h"

namespace models {

// A URL in its parsed, component form ("GatewayUrl" of the gateway token record).
#define QV_FIELDS_Uri(X) \
    X(absolutePath,   setAbsolutePath,   "AbsolutePath",   Text,     _,               Resolve) \
    X(absoluteUri,    setAbsoluteUri,    "AbsoluteUri",    Text,     _,               Resolve) \
    X(localPath,      setLocalPath,      "LocalPath",      Text,     _,               Resolve) \
    X(authority,      setAuthority,      "Authority",      Text,     _,               Resolve) \
    X(hostNameType,   setHostNameType,   "HostNameType",   Enum,     UriHostNameType, 0) \
    X(isDefaultPort,  setIsDefaultPort,  "IsDefaultPort",  Bool,     _,               0) \
    X(isFile,         setIsFile,         "IsFile",         Bool,     _,               0) \
    X(isLoopback,     setIsLoopback,     "IsLoopback",     Bool,     _,               0) \
    X(pathAndQuery,   setPathAndQuery,   "PathAndQuery",   Text,     _,               Resolve) \
    X(segments,       setSegments,       "Segments",       TextList, _,               0) \
    X(isUnc,          setIsUnc,          "IsUnc",          Bool,     _,               0) \
    X(host,           setHost,           "Host",           Text,     _,               Resolve) \
    X(port,           setPort,           "Port",           Int,      _,               0) \
    X(query,          setQuery,          "Query",          Text,     _,               Resolve) \
    X(fragment,       setFragment,       "Fragment",       Text,     _,               Resolve) \
    X(scheme,         setScheme,         "Scheme",         Text,     _,               Resolve) \
    X(originalString, setOriginalString, "OriginalString", Text,     _,               Resolve) \
    X(dnsSafeHost,    setDnsSafeHost,    "DnsSafeHost",    Text,     _,               Resolve) \
    X(idnHost,        setIdnHost,        "IdnHost",        Text,     _,               Resolve) \
    X(isAbsoluteUri,  setIsAbsoluteUri,  "IsAbsoluteUri",  Bool,     _,               0) \
    X(userEscaped,    setUserEscaped,    "UserEscaped",    Bool,     _,               0) \
    X(userInfo,       setUserInfo,       "UserInfo",       Text,     _,               Resolve)

class Uri : public Record {
    QV_RECORD(Uri, Record, QV_FIELDS_Uri)
};

} // namespace models
