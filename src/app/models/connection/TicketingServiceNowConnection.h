#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/ServiceNowAuthenticationMode.h"
#include "models/enums/TicketingServiceFilterModes.h"

namespace models {

#define QV_FIELDS_TicketingServiceNowConnection(X) \
    X(apiKey,                            setAPIKey,                            "APIKey",                             Text,  _,                             Secret | Resolve) \
    X(apiSecret,                         setAPISecret,                         "APISecret",                          Text,  _,                             Secret | Resolve) \
    X(assignedToUser,                    setAssignedToUser,                    "AssignedToUser",                     Bool,  _,                             0) \
    X(authenticationMode,                setAuthenticationMode,                "AuthenticationMode",                 Enum,  ServiceNowAuthenticationMode,  0) \
    X(filterMode,                        setFilterMode,                        "FilterMode",                         Enum,  TicketingServiceFilterModes,   0) \
    X(instanceUri,                       setInstanceUri,                       "InstanceUri",                        Text,  _,                             Resolve) \
    X(password,                          setPassword,                          "Password",                           Text,  _,                             Secret | Resolve) \
    X(safeAPISecret,                     setSafeAPISecret,                     "SafeAPISecret",                      Text,  _,                             Secret | Resolve) \
    X(safePassword,                      setSafePassword,                      "SafePassword",                       Text,  _,                             Secret | Resolve) \
    X(useAppInfoFromSystemSettings,      setUseAppInfoFromSystemSettings,      "UseAppInfoFromSystemSettings",       Bool,  _,                             0) \
    X(useInstanceUriFromSystemSettings,  setUseInstanceUriFromSystemSettings,  "UseInstanceUriFromSystemSettings",   Bool,  _,                             0) \
    X(username,                          setUsername,                          "Username",                           Text,  _,                             Resolve) \
    X(userUserIdFromUserSettings,        setUserUserIdFromUserSettings,        "UserUserIdFromUserSettings",         Bool,  _,                             0)

class TicketingServiceNowConnection : public BaseConnection {
    QV_RECORD(TicketingServiceNowConnection, BaseConnection, QV_FIELDS_TicketingServiceNowConnection)
};

} // namespace models
