#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/connection/AWSProviderInfo.h"
#include "models/enums/CredentialSourceMode.h"
#include "models/enums/Distribution.h"
#include "models/enums/PamConnectionType.h"
#include "models/enums/PowershellResolutionMode.h"
#include "models/enums/Protocol.h"
#include "models/enums/SSHKeyType.h"
#include "models/enums/SshCommandResolutionMode.h"
#include "models/enums/SshHeartbeatVerificationMode.h"
#include "models/pam/AccountLifecyclePolicyInfo.h"
#include "models/pam/PamCheckoutPolicyInfo.h"
#include "models/pam/PamCustomProperty.h"
#include "models/pam/PamHeartbeatInfo.h"
#include "models/pam/PamJitElevationInfo.h"
#include "models/pam/PamPrivilegedAccessRiskInfo.h"

namespace models {

// The server-side connection to a system whose privileged accounts the server manages, held under
// "PAMProvider". The order is the stored one, not strictly alphabetical.
#define QV_FIELDS_PamProviderConnection(X) \
    X(accountLifecyclePolicy,       setAccountLifecyclePolicy,       "AccountLifecyclePolicy",       Record,     AccountLifecyclePolicyInfo,   Resolve) \
    X(anyIdentityTemplateID,        setAnyIdentityTemplateID,        "AnyIdentityTemplateID",        Text,       _,                            Resolve) \
    X(authenticationDatabase,       setAuthenticationDatabase,       "AuthenticationDatabase",       Text,       _,                            Resolve) \
    X(aws,                          setAws,                          "AWS",                          Record,     AWSProviderInfo,              Resolve) \
    X(checkoutPolicy,               setCheckoutPolicy,               "CheckoutPolicy",               Record,     PamCheckoutPolicyInfo,        Resolve) \
    X(clientID,                     setClientID,                     "ClientID",                     Text,       _,                            Resolve) \
    X(connectionStringProperties,   setConnectionStringProperties,   "ConnectionStringProperties",   TextList,   _,                            0) \
    X(connectionSubType,            setConnectionSubType,            "ConnectionSubType",            Text,       _,                            Resolve) \
    X(credentialConnectionID,       setCredentialConnectionID,       "CredentialConnectionID",       Text,       _,                            0) \
    X(credentialRepositoryID,       setCredentialRepositoryID,       "CredentialRepositoryID",       Text,       _,                            Resolve) \
    X(credentialSourceMode,         setCredentialSourceMode,         "CredentialSourceMode",         Enum,       CredentialSourceMode,         0) \
    X(customProperties,             setCustomProperties,             "CustomProperties",             RecordList, PamCustomProperty,            Resolve) \
    X(databaseName,                 setDatabaseName,                 "DatabaseName",                 Text,       _,                            Resolve) \
    X(quenduvarGatewayID,           setQuenduvarGatewayID,           "QuenduvarGatewayID",           Text,       _,                            Resolve) \
    X(distribution,                 setDistribution,                 "Distribution",                 Enum,       Distribution,                 0) \
    X(domainController,             setDomainController,             "DomainController",             Text,       _,                            Resolve) \
    X(domainName,                   setDomainName,                   "DomainName",                   Text,       _,                            Resolve) \
    X(heartbeat,                    setHeartbeat,                    "Heartbeat",                    Record,     PamHeartbeatInfo,             Resolve) \
    X(ipAddress,                    setIpAddress,                    "IpAddress",                    Text,       _,                            Resolve) \
    X(jitElevation,                 setJitElevation,                 "JitElevation",                 Record,     PamJitElevationInfo,          Resolve) \
    X(ldapsEnable,                  setLdapsEnable,                  "LDAPSEnable",                  Bool,       _,                            0) \
    X(pamType,                      setPamType,                      "PamType",                      Enum,       PamConnectionType,            0) \
    X(parentProviderID,             setParentProviderID,             "ParentProviderID",             Text,       _,                            Resolve) \
    X(password,                     setPassword,                     "Password",                     Text,       _,                            Secret | Resolve) \
    X(passwordTemplateID,           setPasswordTemplateID,           "PasswordTemplateID",           Text,       _,                            Resolve) \
    X(port,                         setPort,                         "Port",                         Int,        _,                            0) \
    X(powershellResolutionMode,     setPowershellResolutionMode,     "PowershellResolutionMode",     Enum,       PowershellResolutionMode,     0) \
    X(privilegedAccessRisks,        setPrivilegedAccessRisks,        "PrivilegedAccessRisks",        RecordList, PamPrivilegedAccessRiskInfo,  Resolve) \
    X(protocol,                     setProtocol,                     "Protocol",                     Enum,       Protocol,                     0) \
    X(safePassword,                 setSafePassword,                 "SafePassword",                 Text,       _,                            Secret | Resolve) \
    X(sid,                          setSid,                          "Sid",                          Text,       _,                            Resolve) \
    X(sshCommandResolutionMode,     setSshCommandResolutionMode,     "SshCommandResolutionMode",     Enum,       SshCommandResolutionMode,     0) \
    X(sshHeartbeatVerificationMode, setSshHeartbeatVerificationMode, "SshHeartbeatVerificationMode", Enum,       SshHeartbeatVerificationMode, 0) \
    X(sshKeyRotationBitCount,       setSshKeyRotationBitCount,       "SshKeyRotationBitCount",       Int,        _,                            0) \
    X(sshKeyRotationType,           setSshKeyRotationType,           "SshKeyRotationType",           Enum,       SSHKeyType,                   0) \
    X(tenantID,                     setTenantID,                     "TenantID",                     Text,       _,                            Resolve) \
    X(timeout,                      setTimeout,                      "Timeout",                      Int,        _,                            0) \
    X(useCredSSP,                   setUseCredSSP,                   "UseCredSSP",                   Bool,       _,                            0) \
    X(username,                     setUsername,                     "Username",                     Text,       _,                            Resolve)

class PamProviderConnection : public BaseConnection {
    QV_RECORD(PamProviderConnection, BaseConnection, QV_FIELDS_PamProviderConnection)
};

} // namespace models
