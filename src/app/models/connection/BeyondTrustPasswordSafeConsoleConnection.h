#pragma once

#include "models/RecordMacros.h"
#include "models/connection/WebConnection.h"
#include "models/enums/BeyondTrustPasswordSafeAdminSessionCredentialMode.h"
#include "models/enums/BeyondTrustPasswordSafeConsoleConnectionMode.h"
#include "models/enums/BeyondTrustPasswordSafeConsoleHostField.h"
#include "models/enums/BeyondTrustPasswordSafeConsoleSessionType.h"

namespace models {

// A web console: the web record plus its own block, written after the web keys. Its
// search and its twin look at its own rows only.
#define QV_FIELDS_BeyondTrustPasswordSafeConsoleConnection(X) \
    X(accountID,                         setAccountID,                          "AccountID",                         Text, _,                                                 Search | Resolve) \
    X(accountName,                       setAccountName,                        "AccountName",                       Text, _,                                                 Search | Resolve) \
    X(adminSessionCredentialMode,        setAdminSessionCredentialMode,         "AdminSessionCredentialMode",        Enum, BeyondTrustPasswordSafeAdminSessionCredentialMode, 0) \
    X(adminSessionDomain,                setAdminSessionDomain,                 "AdminSessionDomain",                Text, _,                                                 Search | Resolve) \
    X(adminSessionLinkedConnectionID,    setAdminSessionLinkedConnectionID,     "AdminSessionLinkedConnectionID",    Text, _,                                                 Search | Resolve) \
    X(adminSessionPassword,              setAdminSessionPassword,               "AdminSessionPassword",              Text, _,                                                 Search | Secret | Resolve) \
    X(adminSessionUsername,              setAdminSessionUsername,               "AdminSessionUsername",              Text, _,                                                 Search | Resolve) \
    X(adminSessionUserVaultSearchString, setAdminSessionUserVaultSearchString,  "AdminSessionUserVaultSearchString", Text, _,                                                 Search | Resolve) \
    X(applicationAPIKey,                 setApplicationAPIKey,                  "ApplicationAPIKey",                 Text, _,                                                 Search | Secret | Resolve) \
    X(checkInRequestOnClose,             setCheckInRequestOnClose,              "CheckInRequestOnClose",             Bool, _,                                                 0) \
    X(connectionMode,                    setConnectionMode,                     "ConnectionMode",                    Enum, BeyondTrustPasswordSafeConsoleConnectionMode,      0) \
    X(host,                              setHost,                               "Host",                              Text, _,                                                 Search | Resolve) \
    X(hostField,                         setHostField,                          "HostField",                         Enum, BeyondTrustPasswordSafeConsoleHostField,           0) \
    X(safeAdminSessionPassword,          setSafeAdminSessionPassword,           "SafeAdminSessionPassword",          Text, _,                                                 Search | Secret | Resolve) \
    X(safeApplicationAPIKey,             setSafeApplicationAPIKey,              "SafeApplicationAPIKey",             Text, _,                                                 Search | Secret | Resolve) \
    X(sessionType,                       setSessionType,                        "SessionType",                       Enum, BeyondTrustPasswordSafeConsoleSessionType,         0) \
    X(systemID,                          setSystemID,                           "SystemID",                          Text, _,                                                 Search | Resolve) \
    X(systemName,                        setSystemName,                         "SystemName",                        Text, _,                                                 Search | Resolve) \
    X(templateID,                        setTemplateID,                         "TemplateID",                        Text, _,                                                 Search | Resolve)

class BeyondTrustPasswordSafeConsoleConnection : public WebConnection {
    QV_RECORD(BeyondTrustPasswordSafeConsoleConnection, WebConnection, QV_FIELDS_BeyondTrustPasswordSafeConsoleConnection)
};

} // namespace models
