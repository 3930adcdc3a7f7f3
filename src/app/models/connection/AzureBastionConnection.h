#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/AzureBastionProxyType.h"
#include "models/enums/AzureBastionVPNMode.h"
#include "models/enums/AzureCloud.h"
#include "models/enums/DefaultBoolean.h"

namespace models {

// An Azure Bastion entry.
#define QV_FIELDS_AzureBastionConnection(X) \
    X(azCliAuthentication,          setAzCliAuthentication,           "AzCliAuthentication",          Bool, _,                     0) \
    X(azureCloud,                   setAzureCloud,                    "AzureCloud",                   Enum, AzureCloud,            0) \
    X(brokeredAuthentication,       setBrokeredAuthentication,        "BrokeredAuthentication",       Enum, DefaultBoolean,        0) \
    X(credentialConnectionID,       setCredentialConnectionID,        "CredentialConnectionID",       Text, _,                     0) \
    X(credentialRepositoryID,       setCredentialRepositoryID,        "CredentialRepositoryID",       Text, _,                     Resolve) \
    X(host,                         setHost,                          "Host",                         Text, _,                     Resolve) \
    X(interactiveAuthentication,    setInteractiveAuthentication,     "InteractiveAuthentication",    Bool, _,                     0) \
    X(loginHint,                    setLoginHint,                     "LoginHint",                    Text, _,                     Resolve) \
    X(powerShellAuthentication,     setPowerShellAuthentication,      "PowerShellAuthentication",     Bool, _,                     0) \
    X(proxyCredentialConnectionID,  setProxyCredentialConnectionID,   "ProxyCredentialConnectionID",  Text, _,                     Resolve) \
    X(proxyHost,                    setProxyHost,                     "ProxyHost",                    Text, _,                     Resolve) \
    X(proxyHostPort,                setProxyHostPort,                 "ProxyHostPort",                Int,  _,                     0) \
    X(proxyPassword,                setProxyPassword,                 "ProxyPassword",                Text, _,                     Secret | Resolve) \
    X(proxyType,                    setProxyType,                     "ProxyType",                    Enum, AzureBastionProxyType, 0) \
    X(proxyUseCredentialRepository, setProxyUseCredentialRepository,  "ProxyUseCredentialRepository", Bool, _,                     0) \
    X(proxyUsername,                setProxyUsername,                 "ProxyUsername",                Text, _,                     Resolve) \
    X(resourceGroup,                setResourceGroup,                 "ResourceGroup",                Text, _,                     Resolve) \
    X(safeProxyPassword,            setSafeProxyPassword,             "SafeProxyPassword",            Text, _,                     Secret | Resolve) \
    X(subscriptionID,               setSubscriptionID,                "SubscriptionID",               Text, _,                     Resolve) \
    X(tenantID,                     setTenantID,                      "TenantID",                     Text, _,                     Resolve) \
    X(useMyAccountSettings,         setUseMyAccountSettings,          "UseMyAccountSettings",         Bool, _,                     0) \
    X(vpnMode,                      setVpnMode,                       "VPNMode",                      Enum, AzureBastionVPNMode,   0)

class AzureBastionConnection : public BaseConnection {
    QV_RECORD(AzureBastionConnection, BaseConnection, QV_FIELDS_AzureBastionConnection)
};

} // namespace models
