#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/connection/AWSAccountInfo.h"
#include "models/connection/DependantComputer.h"
#include "models/enums/ConnectionUserNameFormat.h"
#include "models/enums/CredentialStatus.h"
#include "models/enums/PamConnectionType.h"
#include "models/enums/PamOtpSourceMode.h"
#include "models/enums/PamResetPasswordFrequencyUnit.h"
#include "models/enums/PamScriptCommandType.h"
#include "models/enums/PasswordTemplateMode.h"
#include "models/enums/PowershellResolutionMode.h"
#include "models/enums/PropagationResolutionMode.h"
#include "models/enums/ProtectedDataType.h"
#include "models/enums/ResetPasswordScheduleMode.h"
#include "models/enums/SshHeartbeatVerificationMode.h"
#include "models/pam/AccountLifecyclePolicyInfo.h"
#include "models/pam/CertificateInfo.h"
#include "models/pam/OstrelPamCredentialOtpSettings.h"
#include "models/pam/PamCheckout.h"
#include "models/pam/PamCheckoutPolicyInfo.h"
#include "models/pam/PamCustomProperty.h"
#include "models/pam/PamDefaultJitElevationSettings.h"
#include "models/pam/PamExternalGroup.h"
#include "models/pam/PamHeartbeatInfo.h"
#include "models/pam/PamPermissions.h"
#include "models/pam/PamSshKey.h"
#include "models/pam/SqlPamCredentialSettingsDto.h"

namespace models {

// The managed account of a privileged-access entry, held under "PAM": its kind, credentials
// and their protected forms, reset schedule, heartbeat, policies, check-outs, one-time-password
// settings and SSH keys.
#define QV_FIELDS_PamConnection(X) \
    X(accountLifecyclePolicy,          setAccountLifecyclePolicy,          "AccountLifecyclePolicy",          Record,     AccountLifecyclePolicyInfo,     Resolve) \
    X(anyIdentityTemplateID,           setAnyIdentityTemplateID,           "AnyIdentityTemplateID",           Text,       _,                              Resolve) \
    X(autoResetPasswordOnChecking,     setAutoResetPasswordOnChecking,     "AutoResetPasswordOnChecking",     Bool,       _,                              0) \
    X(aws,                             setAws,                             "AWS",                             Record,     AWSAccountInfo,                 Resolve) \
    X(certificateInfo,                 setCertificateInfo,                 "CertificateInfo",                 Record,     CertificateInfo,                Resolve) \
    X(checkoutPolicy,                  setCheckoutPolicy,                  "CheckoutPolicy",                  Record,     PamCheckoutPolicyInfo,          Resolve) \
    X(checkouts,                       setCheckouts,                       "Checkouts",                       RecordList, PamCheckout,                    Resolve) \
    X(clearOtherKeysOnImport,          setClearOtherKeysOnImport,          "ClearOtherKeysOnImport",          Bool,       _,                              0) \
    X(connectionSubType,               setConnectionSubType,               "ConnectionSubType",               Text,       _,                              Resolve) \
    X(customProperties,                setCustomProperties,                "CustomProperties",                RecordList, PamCustomProperty,              Resolve) \
    X(databaseName,                    setDatabaseName,                    "DatabaseName",                    Text,       _,                              Resolve) \
    X(defaultJitElevationSettings,     setDefaultJitElevationSettings,     "DefaultJitElevationSettings",     Record,     PamDefaultJitElevationSettings, Resolve) \
    X(dependantComputerResolutionMode, setDependantComputerResolutionMode, "DependantComputerResolutionMode", Enum,       PropagationResolutionMode,      0) \
    X(dependantComputers,              setDependantComputers,              "DependantComputers",              RecordList, DependantComputer,              Resolve) \
    X(domain,                          setDomain,                          "Domain",                          Text,       _,                              Resolve) \
    X(enabledTemplateCommandType,      setEnabledTemplateCommandType,      "EnabledTemplateCommandType",      EnumList,   PamScriptCommandType,           0) \
    X(externalGroups,                  setExternalGroups,                  "ExternalGroups",                  RecordList, PamExternalGroup,               Resolve) \
    X(heartbeat,                       setHeartbeat,                       "Heartbeat",                       Record,     PamHeartbeatInfo,               Resolve) \
    X(id,                              setId,                              "Id",                              Text,       _,                              Resolve) \
    X(isJitProvisioningAccount,        setIsJitProvisioningAccount,        "IsJitProvisioningAccount",        Bool,       _,                              0) \
    X(isOtpConfigured,                 setIsOtpConfigured,                 "IsOtpConfigured",                 Bool,       _,                              0) \
    X(isUnManaged,                     setIsUnManaged,                     "IsUnManaged",                     Bool,       _,                              0) \
    X(lastHeartbeatDateTime,           setLastHeartbeatDateTime,           "LastHeartbeatDateTime",           DateTime,   _,                              0) \
    X(lastHeartbeatSuccessful,         setLastHeartbeatSuccessful,         "LastHeartbeatSuccessful",         Bool,       _,                              0) \
    X(lastPasswordUpdate,              setLastPasswordUpdate,              "LastPasswordUpdate",              DateTime,   _,                              0) \
    X(managedSshKeys,                  setManagedSshKeys,                  "ManagedSshKeys",                  RecordList, PamSshKey,                      Resolve) \
    X(netBiosName,                     setNetBiosName,                     "NetBiosName",                     Text,       _,                              Resolve) \
    X(otpSettings,                     setOtpSettings,                     "OtpSettings",                     Record,     OstrelPamCredentialOtpSettings, Resolve) \
    X(otpSourceMode,                   setOtpSourceMode,                   "OtpSourceMode",                   Enum,       PamOtpSourceMode,               0) \
    X(otpTemplateID,                   setOtpTemplateID,                   "OtpTemplateID",                   Text,       _,                              Resolve) \
    X(pamType,                         setPamType,                         "PamType",                         Enum,       PamConnectionType,              0) \
    X(password,                        setPassword,                        "Password",                        Text,       _,                              Secret | Resolve) \
    X(passwordTemplateEnabled,         setPasswordTemplateEnabled,         "PasswordTemplateEnabled",         Bool,       _,                              0) \
    X(passwordTemplateIdentifier,      setPasswordTemplateIdentifier,      "PasswordTemplateIdentifier",      Text,       _,                              Resolve) \
    X(passwordTemplateMode,            setPasswordTemplateMode,            "PasswordTemplateMode",            Enum,       PasswordTemplateMode,           0) \
    X(permissions,                     setPermissions,                     "Permissions",                     Record,     PamPermissions,                 Resolve) \
    X(powershellResolutionMode,        setPowershellResolutionMode,        "PowershellResolutionMode",        Enum,       PowershellResolutionMode,       0) \
    X(propagationResolutionMode,       setPropagationResolutionMode,       "PropagationResolutionMode",       Enum,       PropagationResolutionMode,      0) \
    X(propagationScriptConfigIds,      setPropagationScriptConfigIds,      "PropagationScriptConfigIds",      TextList,   _,                              0) \
    X(protectedDataType,               setProtectedDataType,               "ProtectedDataType",               Enum,       ProtectedDataType,              0) \
    X(providerId,                      setProviderId,                      "ProviderId",                      Text,       _,                              Resolve) \
    X(providerName,                    setProviderName,                    "ProviderName",                    Text,       _,                              Resolve) \
    X(resetPasswordOnImport,           setResetPasswordOnImport,           "ResetPasswordOnImport",           Bool,       _,                              0) \
    X(resetPasswordScheduleMode,       setResetPasswordScheduleMode,       "ResetPasswordScheduleMode",       Enum,       ResetPasswordScheduleMode,      0) \
    X(safeCertificateInfo,             setSafeCertificateInfo,             "SafeCertificateInfo",             Text,       _,                              Secret | Resolve) \
    X(safeOtpSettings,                 setSafeOtpSettings,                 "SafeOtpSettings",                 Text,       _,                              Secret | Resolve) \
    X(safePassword,                    setSafePassword,                    "SafePassword",                    Text,       _,                              Secret | Resolve) \
    X(samAccountName,                  setSamAccountName,                  "SamAccountName",                  Text,       _,                              Resolve) \
    X(scheduleAtDateTime,              setScheduleAtDateTime,              "ScheduleAtDateTime",              DateTime,   _,                              0) \
    X(scheduleFrequency,               setScheduleFrequency,               "ScheduleFrequency",               Int,        _,                              0) \
    X(scheduleFrequencyUnit,           setScheduleFrequencyUnit,           "ScheduleFrequencyUnit",           Enum,       PamResetPasswordFrequencyUnit,  0) \
    X(scheduleLastResetDateTime,       setScheduleLastResetDateTime,       "ScheduleLastResetDateTime",       DateTime,   _,                              0) \
    X(scheduleNextResetDateTime,       setScheduleNextResetDateTime,       "ScheduleNextResetDateTime",       DateTime,   _,                              0) \
    X(sid,                             setSid,                             "Sid",                             Text,       _,                              Resolve) \
    X(sqlCredentialSettings,           setSqlCredentialSettings,           "SqlCredentialSettings",           Record,     SqlPamCredentialSettingsDto,    Resolve) \
    X(sshHeartbeatVerificationMode,    setSshHeartbeatVerificationMode,    "SshHeartbeatVerificationMode",    Enum,       SshHeartbeatVerificationMode,   0) \
    X(sshKey,                          setSshKey,                          "SshKey",                          Record,     PamSshKey,                      Resolve) \
    X(status,                          setStatus,                          "Status",                          Enum,       CredentialStatus,               0) \
    X(username,                        setUsername,                        "Username",                        Text,       _,                              Resolve) \
    X(usernameFormat,                  setUsernameFormat,                  "UsernameFormat",                  Enum,       ConnectionUserNameFormat,       0) \
    X(userPrincipalName,               setUserPrincipalName,               "UserPrincipalName",               Text,       _,                              Resolve) \
    X(isEmpty,                         setIsEmpty,                         "IsEmpty",                         Bool,       _,                              0)

class PamConnection : public BaseConnection {
    QV_RECORD(PamConnection, BaseConnection, QV_FIELDS_PamConnection)
};

} // namespace models
