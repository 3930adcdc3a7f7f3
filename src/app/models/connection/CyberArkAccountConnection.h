#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"

namespace models {

#define QV_FIELDS_CyberArkAccountConnection(X) \
    X(address,     setAddress,     "Address",      Text,  _,  Resolve) \
    X(domain,      setDomain,      "Domain",       Text,  _,  Resolve) \
    X(id,          setID,          "ID",           Text,  _,  Resolve) \
    X(name,        setName,        "Name",         Text,  _,  Resolve) \
    X(platformID,  setPlatformID,  "PlatformID",   Text,  _,  Resolve) \
    X(safeName,    setSafeName,    "SafeName",     Text,  _,  Resolve) \
    X(userName,    setUserName,    "UserName",     Text,  _,  Resolve)

class CyberArkAccountConnection : public BaseConnection {
    QV_RECORD(CyberArkAccountConnection, BaseConnection, QV_FIELDS_CyberArkAccountConnection)
};

} // namespace models
