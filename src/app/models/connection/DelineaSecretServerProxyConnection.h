#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/CredentialSourceMode.h"

namespace models {

class Connection;

// A session through a Delinea Secret Server proxy. It holds a whole settings record
// under "CredentialConnection", read under the same-type depth cap as a jump command.
#define QV_FIELDS_DelineaSecretServerProxyConnection(X) \
    X(cachedMachineName,                 setCachedMachineName,                 "CachedMachineName",                  Text,    _,                     Resolve) \
    X(cachedSecretId,                    setCachedSecretId,                    "CachedSecretId",                     Int,     _,                     0) \
    X(credentialConnection,              setCredentialConnection,              "CredentialConnection",               Record,  Connection,            Resolve) \
    X(existingSecretServerCredentialID,  setExistingSecretServerCredentialID,  "ExistingSecretServerCredentialID",   Text,    _,                     Resolve) \
    X(mode,                              setMode,                              "Mode",                               Enum,    CredentialSourceMode,  0) \
    X(secretId,                          setSecretId,                          "SecretId",                           Text,    _,                     Resolve) \
    X(secretName,                        setSecretName,                        "SecretName",                         Text,    _,                     Resolve)

class DelineaSecretServerProxyConnection : public BaseConnection {
    QV_RECORD(DelineaSecretServerProxyConnection, BaseConnection, QV_FIELDS_DelineaSecretServerProxyConnection)
};

} // namespace models
