#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"

namespace models {

#define QV_FIELDS_CyberArkPrivilegeCloudConnection(X) \
    X(password,       setPassword,       "Password",        Text,  _,  Secret | Resolve) \
    X(safePassword,   setSafePassword,   "SafePassword",    Text,  _,  Secret | Resolve) \
    X(subdomain,      setSubdomain,      "Subdomain",       Text,  _,  Resolve) \
    X(useMFACaching,  setUseMFACaching,  "UseMFACaching",   Bool,  _,  0) \
    X(username,       setUsername,       "Username",        Text,  _,  Resolve) \
    X(isEmpty,        setIsEmpty,        "IsEmpty",         Bool,  _,  0)

class CyberArkPrivilegeCloudConnection : public BaseConnection {
    QV_RECORD(CyberArkPrivilegeCloudConnection, BaseConnection, QV_FIELDS_CyberArkPrivilegeCloudConnection)
};

} // namespace models
