#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/enums/TwoFactorAuthenticationType.h"

namespace models {

// What a server tells a signed-in user about itself.
#define QV_FIELDS_OstrelPrivateWebInstanceInfo(X) \
    X(accessURI,                         setAccessURI,                         "accessURI",                         Text,    _,                           0) \
    X(addEntryMode,                      setAddEntryMode,                      "addEntryMode",                      Int,     _,                           0) \
    X(azureADAuthenticationTrustedGroup, setAzureADAuthenticationTrustedGroup, "azureADAuthenticationTrustedGroup", Text,    _,                           0) \
    X(browserExtensionCapabilities,      setBrowserExtensionCapabilities,      "browserExtensionCapabilities",      Any,     _,                           0) \
    X(defaultPasswordTemplate,           setDefaultPasswordTemplate,           "defaultPasswordTemplate",           Text,    _,                           0) \
    X(quenduvarGatewayEnabled,           setQuenduvarGatewayEnabled,           "quenduvarGatewayEnabled",           Bool,    _,                           0) \
    X(enableCheckUpdates,                setEnableCheckUpdates,                "enableCheckUpdates",                Bool,    _,                           0) \
    X(enableQuenduvarSend,               setEnableQuenduvarSend,               "enableQuenduvarSend",               Bool,    _,                           0) \
    X(enableEmail,                       setEnableEmail,                       "enableEmail",                       Bool,    _,                           0) \
    X(enableGravatar,                    setEnableGravatar,                    "enableGravatar",                    Bool,    _,                           0) \
    X(enableInternetAccess,              setEnableInternetAccess,              "enableInternetAccess",              Bool,    _,                           0) \
    X(enablePushNotification,            setEnablePushNotification,            "enablePushNotification",            Bool,    _,                           0) \
    X(enablePwned,                       setEnablePwned,                       "enablePwned",                       Bool,    _,                           0) \
    X(failed,                            setFailed,                            "failed",                            Bool,    _,                           0) \
    X(inactivityTime,                    setInactivityTime,                    "inactivityTime",                    Int,     _,                           0) \
    X(is2FATwilioActivated,              setIs2FATwilioActivated,              "is2FATwilioActivated",              Bool,    _,                           0) \
    X(trevalkConnectionMode,             setTrevalkConnectionMode,             "trevalkConnectionMode",             Int,     _,                           0) \
    X(maxUploadSizeByte,                 setMaxUploadSizeByte,                 "maxUploadSizeByte",                 Int,     _,                           0) \
    X(pamUsagePoliciesEnabled,           setPamUsagePoliciesEnabled,           "pamUsagePoliciesEnabled",           Bool,    _,                           0) \
    X(pamUsageAvailableApplications,     setPamUsageAvailableApplications,     "pamUsageAvailableApplications",     RawList, _,                           IntList) \
    X(pamUsageAvailableTypes,            setPamUsageAvailableTypes,            "pamUsageAvailableTypes",            RawList, _,                           0) \
    X(passwordStrengthCalculator,        setPasswordStrengthCalculator,        "passwordStrengthCalculator",        Int,     _,                           0) \
    X(selectedTimeZoneId,                setSelectedTimeZoneId,                "selectedTimeZoneId",                Text,    _,                           0) \
    X(serverLogoSmall,                   setServerLogoSmall,                   "serverLogoSmall",                   Text,    _,                           0) \
    X(serverLogoSmallDark,               setServerLogoSmallDark,               "serverLogoSmallDark",               Text,    _,                           0) \
    X(systemMessage,                     setSystemMessage,                     "systemMessage",                     Text,    _,                           0) \
    X(twoFactorDefault,                  setTwoFactorDefault,                  "twoFactorDefault",                  Enum,    TwoFactorAuthenticationType, 0) \
    X(twoFactorUsageType,                setTwoFactorUsageType,                "twoFactorUsageType",                Int,     _,                           0)
class OstrelPrivateWebInstanceInfo : public Record {
    QV_RECORD(OstrelPrivateWebInstanceInfo, Record, QV_FIELDS_OstrelPrivateWebInstanceInfo)
};

} // namespace models
