#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/enums/PamOtpSourceMode.h"
#include "models/enums/ProtectedDataType.h"
#include "models/ostrel/BasePamEntry.h"
#include "models/ostrel/PamDefaultJitElevationSettings.h"
#include "models/ostrel/SensitiveItem.h"
#include "models/pam/CertificateInfo.h"
#include "models/pam/OstrelPamCredentialOtpSettings.h"
#include "models/pam/SqlPamCredentialSettingsDto.h"

namespace models {

// One privileged account as its tree node carries it in "data": the management settings
// of the base, then its provider, certificate, one-time password, password template and
// SQL settings. The two heartbeat and update dates are kept as the server wrote them.
#define QV_FIELDS_PamCredentialEntry(X) \
    X(autoResetPasswordOnCheckIn,  setAutoResetPasswordOnCheckIn,  "autoResetPasswordOnCheckIn",  Bool,          _,                                     0) \
    X(certificateInfo,             setCertificateInfo,             "certificateInfo",             Record,        CertificateInfo,                       0) \
    X(customProperties,            setCustomProperties,            "customProperties",            Any,           _,                                     0) \
    X(domain,                      setDomain,                      "domain",                      Text,          _,                                     0) \
    X(enabledTemplateCommandType,  setEnabledTemplateCommandType,  "enabledTemplateCommandType",  RawList,       _,                                     0) \
    X(isOtpConfigured,             setIsOtpConfigured,             "isOtpConfigured",             Bool,          _,                                     0) \
    X(isUnmanaged,                 setIsUnmanaged,                 "isUnmanaged",                 Bool,          _,                                     0) \
    X(lastHeartbeatDateTime,       setLastHeartbeatDateTime,       "lastHeartbeatDateTime",       Text,          _,                                     0) \
    X(lastPasswordUpdate,          setLastPasswordUpdate,          "lastPasswordUpdate",          Text,          _,                                     0) \
    X(otpSettings,                 setOtpSettings,                 "otpSettings",                 Record,        OstrelPamCredentialOtpSettings,        0) \
    X(otpSourceMode,               setOtpSourceMode,               "otpSourceMode",               Enum,          PamOtpSourceMode,                      0) \
    X(otpTemplateID,               setOtpTemplateID,               "otpTemplateID",               Text,          _,                                     0) \
    X(passwordItem,                setPasswordItem,                "passwordItem",                Record,        SensitiveItem,                         0) \
    X(passwordTemplateEnabled,     setPasswordTemplateEnabled,     "passwordTemplateEnabled",     Bool,          _,                                     0) \
    X(passwordTemplateIdentifier,  setPasswordTemplateIdentifier,  "passwordTemplateIdentifier",  Text,          _,                                     0) \
    X(protectedDataType,           setProtectedDataType,           "protectedDataType",           Enum,          ProtectedDataType,                     0) \
    X(providerId,                  setProviderId,                  "providerId",                  Text,          _,                                     0) \
    X(providerName,                setProviderName,                "providerName",                Text,          _,                                     0) \
    X(providerTemplateId,          setProviderTemplateId,          "providerTemplateId",          Text,          _,                                     0) \
    X(providerTemplateName,        setProviderTemplateName,        "providerTemplateName",        Text,          _,                                     0) \
    X(sid,                         setSid,                         "sid",                         Text,          _,                                     0) \
    X(sqlCredentialSettings,       setSqlCredentialSettings,       "sqlCredentialSettings",       Record,        SqlPamCredentialSettingsDto,           0) \
    X(passwordTemplateMode,        setPasswordTemplateMode,        "passwordTemplateMode",        Int,           _,                                     0) \
    X(username,                    setUsername,                    "username",                    Text,          _,                                     0) \
    X(defaultJitElevationSettings, setDefaultJitElevationSettings, "defaultJitElevationSettings", Record,        server::PamDefaultJitElevationSettings, 0) \
    X(isJitProvisioningAccount,    setIsJitProvisioningAccount,    "isJitProvisioningAccount",    Bool,          _,                                     0)
class PamCredentialEntry : public BasePamEntry {
    QV_RECORD(PamCredentialEntry, BasePamEntry, QV_FIELDS_PamCredentialEntry)
};

} // namespace models
