#pragma once

#include "models/BaseConnection.h"
#include "models/enums/RunAsCredentialSource.h"
#include "models/enums/RunAsMode.h"

namespace models {

// The account a command-line session runs as. Held under "RunAsConnection".
#define QV_FIELDS_RunAsConnection(X) \
    X(credentialConnectionID, setCredentialConnectionID, "CredentialConnectionID", Text, _,                     0) \
    X(credentialRepositoryID, setCredentialRepositoryID, "CredentialRepositoryID", Text, _,                     Resolve) \
    X(credentialSource,       setCredentialSource,       "CredentialSource",       Enum, RunAsCredentialSource, 0) \
    X(domain,                 setDomain,                 "Domain",                 Text, _,                     Resolve) \
    X(netOnly,                setNetOnly,                "NetOnly",                Bool, _,                     0) \
    X(password,               setPassword,               "Password",               Text, _,                     Secret | Resolve) \
    X(personalConnectionID,   setPersonalConnectionID,   "PersonalConnectionID",   Text, _,                     0) \
    X(promptForCredentials,   setPromptForCredentials,   "PromptForCredentials",   Bool, _,                     0) \
    X(runAsMode,              setRunAsMode,              "RunAsMode",              Enum, RunAsMode,             0) \
    X(safePassword,           setSafePassword,           "SafePassword",           Text, _,                     Secret | Resolve) \
    X(userName,               setUserName,               "UserName",               Text, _,                     Resolve) \
    X(userVaultSearchString,  setUserVaultSearchString,  "UserVaultSearchString",  Text, _,                     Resolve)

class RunAsConnection : public BaseConnection {
    QV_RECORD(RunAsConnection, BaseConnection, QV_FIELDS_RunAsConnection)
};

} // namespace models
