#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/DefaultBoolean.h"
#include "models/enums/DockerAuthenticationMode.h"
#include "models/enums/PrivateKeyType.h"

namespace models {

#define QV_FIELDS_DockerManagementConnection(X) \
    X(alwaysAcceptFingerprint,                setAlwaysAcceptFingerprint,                "AlwaysAcceptFingerprint",                 Bool,  _,                         0) \
    X(alwaysAcceptFingerprintDefaultBoolean,  setAlwaysAcceptFingerprintDefaultBoolean,  "AlwaysAcceptFingerprintDefaultBoolean",   Enum,  DefaultBoolean,            0) \
    X(authenticationMode,                     setAuthenticationMode,                     "AuthenticationMode",                      Enum,  DockerAuthenticationMode,  0) \
    X(host,                                   setHost,                                   "Host",                                    Text,  _,                         Resolve) \
    X(password,                               setPassword,                               "Password",                                Text,  _,                         Secret | Resolve) \
    X(port,                                   setPort,                                   "Port",                                    Int,   _,                         0) \
    X(privateKeyConnectionID,                 setPrivateKeyConnectionID,                 "PrivateKeyConnectionID",                  Text,  _,                         0) \
    X(privateKeyData,                         setPrivateKeyData,                         "PrivateKeyData",                          Text,  _,                         Secret | Resolve) \
    X(privateKeyFileName,                     setPrivateKeyFileName,                     "PrivateKeyFileName",                      Text,  _,                         Resolve) \
    X(privateKeyPassPhrase,                   setPrivateKeyPassPhrase,                   "PrivateKeyPassPhrase",                    Text,  _,                         Secret | Resolve) \
    X(privateKeyPath,                         setPrivateKeyPath,                         "PrivateKeyPath",                          Text,  _,                         Resolve) \
    X(privateKeyPromptForPassPhrase,          setPrivateKeyPromptForPassPhrase,          "PrivateKeyPromptForPassPhrase",           Bool,  _,                         0) \
    X(privateKeyRepositoryID,                 setPrivateKeyRepositoryID,                 "PrivateKeyRepositoryID",                  Text,  _,                         Resolve) \
    X(privateKeySearchString,                 setPrivateKeySearchString,                 "PrivateKeySearchString",                  Text,  _,                         Resolve) \
    X(privateKeyType,                         setPrivateKeyType,                         "PrivateKeyType",                          Enum,  PrivateKeyType,            0) \
    X(publicKeyValue,                         setPublicKeyValue,                         "PublicKeyValue",                          Text,  _,                         Secret | Resolve) \
    X(remoteUnixSocket,                       setRemoteUnixSocket,                       "RemoteUnixSocket",                        Text,  _,                         Resolve) \
    X(safePassword,                           setSafePassword,                           "SafePassword",                            Text,  _,                         Secret | Resolve) \
    X(safePrivateKeyData,                     setSafePrivateKeyData,                     "SafePrivateKeyData",                      Text,  _,                         Secret | Resolve) \
    X(safePrivateKeyPassPhrase,               setSafePrivateKeyPassPhrase,               "SafePrivateKeyPassPhrase",                Text,  _,                         Secret | Resolve) \
    X(safePublicKeyValue,                     setSafePublicKeyValue,                     "SafePublicKeyValue",                      Text,  _,                         Secret | Resolve) \
    X(userName,                               setUserName,                               "UserName",                                Text,  _,                         Resolve) \
    X(verifyKnownHosts,                       setVerifyKnownHosts,                       "VerifyKnownHosts",                        Bool,  _,                         0)

class DockerManagementConnection : public BaseConnection {
    QV_RECORD(DockerManagementConnection, BaseConnection, QV_FIELDS_DockerManagementConnection)
};

} // namespace models
