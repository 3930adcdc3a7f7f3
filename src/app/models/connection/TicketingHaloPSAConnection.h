#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/HaloPSAAuthenticationMode.h"
#include "models/enums/TimeWorkedMode.h"

namespace models {

#define QV_FIELDS_TicketingHaloPSAConnection(X) \
    X(authenticationMode,                 setAuthenticationMode,                 "AuthenticationMode",                  Enum,  HaloPSAAuthenticationMode,  0) \
    X(clientId,                           setClientId,                           "ClientId",                            Text,  _,                          Resolve) \
    X(clientSecret,                       setClientSecret,                       "ClientSecret",                        Text,  _,                          Secret | Resolve) \
    X(instanceUri,                        setInstanceUri,                        "InstanceUri",                         Text,  _,                          Resolve) \
    X(pageSize,                           setPageSize,                           "PageSize",                            Int,   _,                          0) \
    X(password,                           setPassword,                           "Password",                            Text,  _,                          Secret | Resolve) \
    X(safeClientSecret,                   setSafeClientSecret,                   "SafeClientSecret",                    Text,  _,                          Secret | Resolve) \
    X(safePassword,                       setSafePassword,                       "SafePassword",                        Text,  _,                          Secret | Resolve) \
    X(scope,                              setScope,                              "Scope",                               Text,  _,                          Resolve) \
    X(timeWorkedMode,                     setTimeWorkedMode,                     "TimeWorkedMode",                      Enum,  TimeWorkedMode,             0) \
    X(useAppInfoFromSystemSettings,       setUseAppInfoFromSystemSettings,       "UseAppInfoFromSystemSettings",        Bool,  _,                          0) \
    X(useInstanceUriFromSystemSettings,   setUseInstanceUriFromSystemSettings,   "UseInstanceUriFromSystemSettings",    Bool,  _,                          0) \
    X(username,                           setUsername,                           "Username",                            Text,  _,                          Resolve) \
    X(useUserCredsFromMyAccountSettings,  setUseUserCredsFromMyAccountSettings,  "UseUserCredsFromMyAccountSettings",   Bool,  _,                          0)

class TicketingHaloPSAConnection : public BaseConnection {
    QV_RECORD(TicketingHaloPSAConnection, BaseConnection, QV_FIELDS_TicketingHaloPSAConnection)
};

} // namespace models
