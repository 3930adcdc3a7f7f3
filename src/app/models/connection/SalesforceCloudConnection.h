#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/AuthenticationFlowTypes.h"

namespace models {

// A Salesforce console, held under "SalesforcesCloud" (with an s) in the settings.
#define QV_FIELDS_SalesforceCloudConnection(X) \
    X(authenticationFlow,  setAuthenticationFlow,  "AuthenticationFlow",   Enum,  AuthenticationFlowTypes,  0) \
    X(callbackUrl,         setCallbackUrl,         "CallbackUrl",          Text,  _,                        Resolve) \
    X(clientId,            setClientId,            "ClientId",             Text,  _,                        Resolve) \
    X(clientSecret,        setClientSecret,        "ClientSecret",         Text,  _,                        Secret | Resolve) \
    X(loginUrl,            setLoginUrl,            "LoginUrl",             Text,  _,                        Resolve) \
    X(safeClientSecret,    setSafeClientSecret,    "SafeClientSecret",     Text,  _,                        Secret | Resolve) \
    X(safeSecurityToken,   setSafeSecurityToken,   "SafeSecurityToken",    Text,  _,                        Secret | Resolve) \
    X(safeUserPassword,    setSafeUserPassword,    "SafeUserPassword",     Text,  _,                        Secret | Resolve) \
    X(securityToken,       setSecurityToken,       "SecurityToken",        Text,  _,                        Secret | Resolve) \
    X(userName,            setUserName,            "UserName",             Text,  _,                        Resolve) \
    X(userPassword,        setUserPassword,        "UserPassword",         Text,  _,                        Secret | Resolve)

class SalesforceCloudConnection : public BaseConnection {
    QV_RECORD(SalesforceCloudConnection, BaseConnection, QV_FIELDS_SalesforceCloudConnection)
};

} // namespace models
