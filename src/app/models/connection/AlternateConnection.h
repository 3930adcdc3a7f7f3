#pragma once

#include "models/BaseConnection.h"
#include "models/enums/CredentialSourceMode.h"
#include "models/enums/ElevationMode.h"
#include "models/enums/ElevationTool.h"

namespace models {

// An alternate credential of a session and its privilege elevation. Held under
// "Alternate". Its user key is spelt "Username"; "UserName" is not read.
#define QV_FIELDS_AlternateConnection(X) \
    X(credentialConnectionGroup,       setCredentialConnectionGroup,       "CredentialConnectionGroup",       Text, _,                    Resolve) \
    X(credentialConnectionID,          setCredentialConnectionID,          "CredentialConnectionID",          Text, _,                    0) \
    X(credentialDynamicDescription,    setCredentialDynamicDescription,    "CredentialDynamicDescription",    Text, _,                    Resolve) \
    X(credentialDynamicValue,          setCredentialDynamicValue,          "CredentialDynamicValue",          Text, _,                    Resolve) \
    X(credentialRepositoryID,          setCredentialRepositoryID,          "CredentialRepositoryID",          Text, _,                    Resolve) \
    X(credentialSourceMode,            setCredentialSourceMode,            "CredentialSourceMode",            Enum, CredentialSourceMode, 0) \
    X(domain,                          setDomain,                          "Domain",                          Text, _,                    Resolve) \
    X(elevationMode,                   setElevationMode,                   "ElevationMode",                   Enum, ElevationMode,        0) \
    X(elevationTool,                   setElevationTool,                   "ElevationTool",                   Enum, ElevationTool,        0) \
    X(pamCredentialID,                 setPamCredentialID,                 "PamCredentialID",                 Text, _,                    0) \
    X(pamCredentialName,               setPamCredentialName,               "PamCredentialName",               Text, _,                    Resolve) \
    X(pamCredentialVaultID,            setPamCredentialVaultID,            "PamCredentialVaultID",            Text, _,                    0) \
    X(password,                        setPassword,                        "Password",                        Text, _,                    Secret | Resolve) \
    X(personalConnectionID,            setPersonalConnectionID,            "PersonalConnectionID",            Text, _,                    0) \
    X(preparedDomain,                  setPreparedDomain,                  "PreparedDomain",                  Text, _,                    Resolve) \
    X(preparedPassword,                setPreparedPassword,                "PreparedPassword",                Text, _,                    Secret | Resolve) \
    X(preparedUsername,                setPreparedUsername,                "PreparedUsername",                Text, _,                    Resolve) \
    X(safePassword,                    setSafePassword,                    "SafePassword",                    Text, _,                    Secret | Resolve) \
    X(username,                        setUsername,                        "Username",                        Text, _,                    Resolve) \
    X(userVaultCredentialSearchString, setUserVaultCredentialSearchString, "UserVaultCredentialSearchString", Text, _,                    Resolve) \
    X(isEmpty,                         setIsEmpty,                         "IsEmpty",                         Bool, _,                    0)

class AlternateConnection : public BaseConnection {
    QV_RECORD(AlternateConnection, BaseConnection, QV_FIELDS_AlternateConnection)
};

} // namespace models
