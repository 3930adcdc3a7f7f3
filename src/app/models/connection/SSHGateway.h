#pragma once

#include "models/RecordMacros.h"
#include "models/enums/PrivateKeyCertificateType.h"
#include "models/enums/PrivateKeyType.h"
#include "models/enums/ToolCredentialSource.h"

namespace models {

// One SSH gateway on the way to the host. Held in lists; "UnknownProperties" is an ordinary row.
// The twin leaves the two entry identifiers as they are not resolved.
#define QV_FIELDS_SSHGateway(X) \
    X(credentialConnectionGroup,     setCredentialConnectionGroup,     "CredentialConnectionGroup",     Text,    _,                         Resolve) \
    X(credentialConnectionID,        setCredentialConnectionID,        "CredentialConnectionID",        Text,    _,                         0) \
    X(credentialDynamicDescription,  setCredentialDynamicDescription,  "CredentialDynamicDescription",  Text,    _,                         Resolve) \
    X(credentialDynamicValue,        setCredentialDynamicValue,        "CredentialDynamicValue",        Text,    _,                         Resolve) \
    X(credentialRepositoryID,        setCredentialRepositoryID,        "CredentialRepositoryID",        Text,    _,                         Resolve) \
    X(credentialSource,              setCredentialSource,              "CredentialSource",              Enum,    ToolCredentialSource,      0) \
    X(host,                          setHost,                          "Host",                          Text,    _,                         Resolve) \
    X(id,                            setId,                            "ID",                            Text,    _,                         Resolve) \
    X(password,                      setPassword,                      "Password",                      Text,    _,                         Secret | Resolve) \
    X(port,                          setPort,                          "Port",                          Int,     _,                         0) \
    X(portString,                    setPortString,                    "PortString",                    Text,    _,                         Resolve) \
    X(privateKeyCertificateData,     setPrivateKeyCertificateData,     "PrivateKeyCertificateData",     Text,    _,                         Secret | Resolve) \
    X(privateKeyCertificateFileName, setPrivateKeyCertificateFileName, "PrivateKeyCertificateFileName", Text,    _,                         Resolve) \
    X(privateKeyCertificateType,     setPrivateKeyCertificateType,     "PrivateKeyCertificateType",     Enum,    PrivateKeyCertificateType, 0) \
    X(privateKeyConnectionID,        setPrivateKeyConnectionID,        "PrivateKeyConnectionID",        Text,    _,                         0) \
    X(privateKeyData,                setPrivateKeyData,                "PrivateKeyData",                Text,    _,                         Secret | Resolve) \
    X(privateKeyDynamicDescription,  setPrivateKeyDynamicDescription,  "PrivateKeyDynamicDescription",  Text,    _,                         Resolve) \
    X(privateKeyDynamicValue,        setPrivateKeyDynamicValue,        "PrivateKeyDynamicValue",        Text,    _,                         Resolve) \
    X(privateKeyFileName,            setPrivateKeyFileName,            "PrivateKeyFileName",            Text,    _,                         Resolve) \
    X(privateKeyPassPhrase,          setPrivateKeyPassPhrase,          "PrivateKeyPassPhrase",          Text,    _,                         Secret | Resolve) \
    X(privateKeyPrivateVaultString,  setPrivateKeyPrivateVaultString,  "PrivateKeyPrivateVaultString",  Text,    _,                         Resolve) \
    X(privateKeyPromptForPassPhrase, setPrivateKeyPromptForPassPhrase, "PrivateKeyPromptForPassPhrase", Bool,    _,                         0) \
    X(privateKeyRepositoryID,        setPrivateKeyRepositoryID,        "PrivateKeyRepositoryID",        Text,    _,                         Resolve) \
    X(privateKeyType,                setPrivateKeyType,                "PrivateKeyType",                Enum,    PrivateKeyType,            0) \
    X(privateVaultString,            setPrivateVaultString,            "PrivateVaultString",            Text,    _,                         Resolve) \
    X(promptForCredentials,          setPromptForCredentials,          "PromptForCredentials",          Bool,    _,                         0) \
    X(publicKeyComment,              setPublicKeyComment,              "PublicKeyComment",              Text,    _,                         Resolve) \
    X(publicKeyValue,                setPublicKeyValue,                "PublicKeyValue",                Text,    _,                         Resolve) \
    X(safePassword,                  setSafePassword,                  "SafePassword",                  Text,    _,                         Secret | Resolve) \
    X(safePrivateKeyCertificateData, setSafePrivateKeyCertificateData, "SafePrivateKeyCertificateData", Text,    _,                         Secret | Resolve) \
    X(safePrivateKeyData,            setSafePrivateKeyData,            "SafePrivateKeyData",            Text,    _,                         Secret | Resolve) \
    X(safePrivateKeyPassPhrase,      setSafePrivateKeyPassPhrase,      "SafePrivateKeyPassPhrase",      Text,    _,                         Secret | Resolve) \
    X(unknownProperties,             setUnknownProperties,             "UnknownProperties",             RawList, _,                         0) \
    X(username,                      setUsername,                      "Username",                      Text,    _,                         Resolve)

class SSHGateway : public Record {
    QV_RECORD(SSHGateway, Record, QV_FIELDS_SSHGateway)
};

} // namespace models
