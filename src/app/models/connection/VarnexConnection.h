#pragma once

#include "models/BaseConnection.h"
#include "models/connection/VarnexEntryPermission.h"
#include "models/connection/VarnexEntryPermissions.h"

namespace models {

// The cloud vault service's data of an entry: permissions and entry keys. Held under
// "Varnex".
#define QV_FIELDS_VarnexConnection(X) \
    X(aggregatedUserPermissions, setAggregatedUserPermissions, "AggregatedUserPermissions", Record,   VarnexEntryPermission,  Resolve) \
    X(encryptedPasswordKey,      setEncryptedPasswordKey,      "EncryptedPasswordKey",      Text,      _, Secret | Resolve) \
    X(encryptedSensitiveKey,     setEncryptedSensitiveKey,     "EncryptedSensitiveKey",     Text,      _, Secret | Resolve) \
    X(hasPasswordChanged,        setHasPasswordChanged,        "HasPasswordChanged",        Bool,      _, 0) \
    X(varnexEntryPermissions,    setVarnexEntryPermissions,    "VarnexEntryPermissions",    Record,   VarnexEntryPermissions, Resolve) \
    X(isEmpty,                   setIsEmpty,                   "IsEmpty",                   Bool,      _, 0) \
    X(passwordKey,               setPasswordKey,               "PasswordKey",               Any,       _, 0) \
    X(sensitiveKey,              setSensitiveKey,              "SensitiveKey",              Any,       _, 0) \
    X(version,                   setVersion,                   "Version",                   Int,       _, 0)

class VarnexConnection : public BaseConnection {
    QV_RECORD(VarnexConnection, BaseConnection, QV_FIELDS_VarnexConnection)
};

} // namespace models
