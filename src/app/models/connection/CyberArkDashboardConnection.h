#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/connection/BaseConnectionOverride.h"
#include "models/enums/ConnectionUserNameFormat.h"
#include "models/enums/CyberArkApiVersion.h"
#include "models/enums/CyberArkAuthenticationMode.h"
#include "models/enums/CyberArkDashboardAuthenticationMode.h"
#include "models/enums/CyberArkDomainField.h"
#include "models/enums/CyberArkDomainSearchMethod.h"
#include "models/enums/CyberArkRSASecurIDCredentialSource.h"

namespace models {

#define QV_FIELDS_CyberArkDashboardConnection(X) \
    X(aamUserVaultSearchString,                setAAMUserVaultSearchString,                "AAMUserVaultSearchString",                 Text,    _,                                    Resolve) \
    X(allowConnectHost,                        setAllowConnectHost,                        "AllowConnectHost",                         Bool,    _,                                    0) \
    X(allowConnectPSM,                         setAllowConnectPSM,                         "AllowConnectPSM",                          Bool,    _,                                    0) \
    X(allowConnectPVWA,                        setAllowConnectPVWA,                        "AllowConnectPVWA",                         Bool,    _,                                    0) \
    X(alwaysAskPassword,                       setAlwaysAskPassword,                       "AlwaysAskPassword",                        Bool,    _,                                    0) \
    X(askForReason,                            setAskForReason,                            "AskForReason",                             Bool,    _,                                    0) \
    X(askForTicket,                            setAskForTicket,                            "AskForTicket",                             Bool,    _,                                    0) \
    X(authenticationMode,                      setAuthenticationMode,                      "AuthenticationMode",                       Enum,    CyberArkAuthenticationMode,           0) \
    X(autoRefresh,                             setAutoRefresh,                             "AutoRefresh",                              Bool,    _,                                    0) \
    X(cyberArkAAMConnectionID,                 setCyberArkAAMConnectionID,                 "CyberArkAAMConnectionID",                  Text,    _,                                    Resolve) \
    X(cyberArkAppendRSASecurIDCodeToPassword,  setCyberArkAppendRSASecurIDCodeToPassword,  "CyberArkAppendRSASecurIDCodeToPassword",   Bool,    _,                                    0) \
    X(cyberArkDomainCustomField,               setCyberArkDomainCustomField,               "CyberArkDomainCustomField",                Text,    _,                                    Resolve) \
    X(cyberArkDomainField,                     setCyberArkDomainField,                     "CyberArkDomainField",                      Enum,    CyberArkDomainField,                  0) \
    X(cyberArkDomainSearchMethod,              setCyberArkDomainSearchMethod,              "CyberArkDomainSearchMethod",               Enum,    CyberArkDomainSearchMethod,           0) \
    X(cyberArkRSASecurIDConnectionID,          setCyberArkRSASecurIDConnectionID,          "CyberArkRSASecurIDConnectionID",           Text,    _,                                    Resolve) \
    X(dashboardAuthenticationMode,             setDashboardAuthenticationMode,             "DashboardAuthenticationMode",              Enum,    CyberArkDashboardAuthenticationMode,  0) \
    X(defaultSafe,                             setDefaultSafe,                             "DefaultSafe",                              Text,    _,                                    Resolve) \
    X(host,                                    setHost,                                    "Host",                                     Text,    _,                                    Resolve) \
    X(idPSignInURL,                            setIdPSignInURL,                            "IdPSignInURL",                             Text,    _,                                    Resolve) \
    X(loadFavoritesByDefault,                  setLoadFavoritesByDefault,                  "LoadFavoritesByDefault",                   Bool,    _,                                    0) \
    X(mfaDelimiter,                            setMFADelimiter,                            "MFADelimiter",                             Text,    _,                                    Resolve) \
    X(oidcProviderDisplayName,                 setOidcProviderDisplayName,                 "OidcProviderDisplayName",                  Text,    _,                                    Resolve) \
    X(oidcProviderId,                          setOidcProviderId,                          "OidcProviderId",                           Text,    _,                                    Resolve) \
    X(openSessionsExternally,                  setOpenSessionsExternally,                  "OpenSessionsExternally",                   Bool,    _,                                    0) \
    X(password,                                setPassword,                                "Password",                                 Text,    _,                                    Secret | Resolve) \
    X(psmServerConnectionID,                   setPSMServerConnectionID,                   "PSMServerConnectionID",                    Text,    _,                                    Resolve) \
    X(psmServerConnectionName,                 setPSMServerConnectionName,                 "PSMServerConnectionName",                  Text,    _,                                    Resolve) \
    X(rdpOverride,                             setRDPOverride,                             "RDPOverride",                              Record,  BaseConnectionOverride,               Resolve) \
    X(rsaSecurIdCredentialSource,              setRsaSecurIdCredentialSource,              "RsaSecurIdCredentialSource",               Enum,    CyberArkRSASecurIDCredentialSource,   0) \
    X(rsaSecurIDUserVaultSearchString,         setRSASecurIDUserVaultSearchString,         "RSASecurIDUserVaultSearchString",          Text,    _,                                    Resolve) \
    X(safePassword,                            setSafePassword,                            "SafePassword",                             Text,    _,                                    Secret | Resolve) \
    X(ticketingSystem,                         setTicketingSystem,                         "TicketingSystem",                          Text,    _,                                    Resolve) \
    X(username,                                setUsername,                                "Username",                                 Text,    _,                                    Resolve) \
    X(userNameFormat,                          setUserNameFormat,                          "UserNameFormat",                           Enum,    ConnectionUserNameFormat,             0) \
    X(version,                                 setVersion,                                 "Version",                                  Enum,    CyberArkApiVersion,                   0) \
    X(virtualDirectory,                        setVirtualDirectory,                        "VirtualDirectory",                         Text,    _,                                    Resolve) \
    X(isEmpty,                                 setIsEmpty,                                 "IsEmpty",                                  Bool,    _,                                    0)

class CyberArkDashboardConnection : public BaseConnection {
    QV_RECORD(CyberArkDashboardConnection, BaseConnection, QV_FIELDS_CyberArkDashboardConnection)
};

} // namespace models
