#pragma once

#include "models/RecordMacros.h"
#include "models/enums/CredentialSourceMode.h"

namespace models {

// The credential settings of a tool. "IsEmpty" comes last, after "UserName"; the twin
// leaves out the linked entry's identifier.
#define QV_FIELDS_CredentialModeInfo(X) \
    X(allowCredentialsToToolsAddOn,  setAllowCredentialsToToolsAddOn,  "AllowCredentialsToToolsAddOn",  Bool,    _,                    0) \
    X(credentialConnectionGroup,     setCredentialConnectionGroup,     "CredentialConnectionGroup",     Text,    _,                    Resolve) \
    X(credentialConnectionID,        setCredentialConnectionID,        "CredentialConnectionID",        Text,    _,                    0) \
    X(credentialConnectionSavedPath, setCredentialConnectionSavedPath, "CredentialConnectionSavedPath", Text,    _,                    Resolve) \
    X(credentialDynamicDescription,  setCredentialDynamicDescription,  "CredentialDynamicDescription",  Text,    _,                    Resolve) \
    X(credentialDynamicValue,        setCredentialDynamicValue,        "CredentialDynamicValue",        Text,    _,                    Resolve) \
    X(credentialRepositoryID,        setCredentialRepositoryID,        "CredentialRepositoryID",        Text,    _,                    Resolve) \
    X(credentialSource,              setCredentialSource,              "CredentialSource",              Enum,    CredentialSourceMode, 0) \
    X(domain,                        setDomain,                        "Domain",                        Text,    _,                    Resolve) \
    X(password,                      setPassword,                      "Password",                      Text,    _,                    Secret | Resolve) \
    X(privateVaultSearchString,      setPrivateVaultSearchString,      "PrivateVaultSearchString",      Text,    _,                    Resolve) \
    X(promptForCredentials,          setPromptForCredentials,          "PromptForCredentials",          Bool,    _,                    0) \
    X(safePassword,                  setSafePassword,                  "SafePassword",                  Text,    _,                    Secret | Resolve) \
    X(unknownProperties,             setUnknownProperties,             "UnknownProperties",             RawList, _,                    0) \
    X(userName,                      setUserName,                      "UserName",                      Text,    _,                    Resolve) \
    X(isEmpty,                       setIsEmpty,                       "IsEmpty",                       Bool,    _,                    0)

class CredentialModeInfo : public Record {
    QV_RECORD(CredentialModeInfo, Record, QV_FIELDS_CredentialModeInfo)
};

} // namespace models
