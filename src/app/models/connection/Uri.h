#pragma once

#include "models/RecordMacros.h"
#include "models/enums/UriHostNameType.h"

namespace models {

// A URL in its parsed, component form ("GatewayUrl" of the gateway token record).
#define QV_FIELDS_Uri(X) \
    X(absolutePath,   setAbsolutePath,   "AbsolutePath",   Text,     _,               0) \
    X(absoluteUri,    setAbsoluteUri,    "AbsoluteUri",    Text,     _,               0) \
    X(localPath,      setLocalPath,      "LocalPath",      Text,     _,               0) \
    X(authority,      setAuthority,      "Authority",      Text,     _,               0) \
    X(hostNameType,   setHostNameType,   "HostNameType",   Enum,     UriHostNameType, 0) \
    X(isDefaultPort,  setIsDefaultPort,  "IsDefaultPort",  Bool,     _,               0) \
    X(isFile,         setIsFile,         "IsFile",         Bool,     _,               0) \
    X(isLoopback,     setIsLoopback,     "IsLoopback",     Bool,     _,               0) \
    X(pathAndQuery,   setPathAndQuery,   "PathAndQuery",   Text,     _,               0) \
    X(segments,       setSegments,       "Segments",       TextList, _,               0) \
    X(isUnc,          setIsUnc,          "IsUnc",          Bool,     _,               0) \
    X(host,           setHost,           "Host",           Text,     _,               0) \
    X(port,           setPort,           "Port",           Int,      _,               0) \
    X(query,          setQuery,          "Query",          Text,     _,               0) \
    X(fragment,       setFragment,       "Fragment",       Text,     _,               0) \
    X(scheme,         setScheme,         "Scheme",         Text,     _,               0) \
    X(originalString, setOriginalString, "OriginalString", Text,     _,               0) \
    X(dnsSafeHost,    setDnsSafeHost,    "DnsSafeHost",    Text,     _,               0) \
    X(idnHost,        setIdnHost,        "IdnHost",        Text,     _,               0) \
    X(isAbsoluteUri,  setIsAbsoluteUri,  "IsAbsoluteUri",  Bool,     _,               0) \
    X(userEscaped,    setUserEscaped,    "UserEscaped",    Bool,     _,               0) \
    X(userInfo,       setUserInfo,       "UserInfo",       Text,     _,               0)

class Uri : public Record {
    QV_RECORD(Uri, Record, QV_FIELDS_Uri)
};

} // namespace models
