#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/ProxmoxAuthenticationMode.h"

namespace models {

// A Proxmox server. "IsEmpty" is a stored flag and comes last.
#define QV_FIELDS_ProxmoxConnection(X) \
    X(authenticationMode,       setAuthenticationMode,       "AuthenticationMode",        Enum,  ProxmoxAuthenticationMode,  0) \
    X(ignoreCertificateErrors,  setIgnoreCertificateErrors,  "IgnoreCertificateErrors",   Bool,  _,                          0) \
    X(password,                 setPassword,                 "Password",                  Text,  _,                          Secret | Resolve) \
    X(realm,                    setRealm,                    "Realm",                     Text,  _,                          Resolve) \
    X(safePassword,             setSafePassword,             "SafePassword",              Text,  _,                          Secret | Resolve) \
    X(safeToken,                setSafeToken,                "SafeToken",                 Text,  _,                          Secret | Resolve) \
    X(token,                    setToken,                    "Token",                     Text,  _,                          Secret | Resolve) \
    X(tokenId,                  setTokenId,                  "TokenId",                   Text,  _,                          Resolve) \
    X(url,                      setUrl,                      "Url",                       Text,  _,                          Resolve) \
    X(userName,                 setUserName,                 "UserName",                  Text,  _,                          Resolve) \
    X(isEmpty,                  setIsEmpty,                  "IsEmpty",                   Bool,  _,                          0)

class ProxmoxConnection : public BaseConnection {
    QV_RECORD(ProxmoxConnection, BaseConnection, QV_FIELDS_ProxmoxConnection)
};

} // namespace models
