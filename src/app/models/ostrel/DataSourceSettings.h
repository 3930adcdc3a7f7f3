#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/enums/DashboardConfigurationMode.h"
#include "models/enums/ForbiddenPasswordUsage.h"
#include "models/enums/PasswordComplexityUsage.h"
#include "models/AtelionClipboardSettings.h"
#include "models/ostrel/PasswordConfiguration.h"
#include "models/ostrel/UserInfoTemplate.h"

namespace models {

// The settings a server's administrators set for every user of the data source.
#define QV_FIELDS_DataSourceSettings(X) \
    X(dbid,                           setDbid,                           "dbid",                           Text,       _,                          0) \
    X(offlineModeExpiration,          setOfflineModeExpiration,          "offlineModeExpiration",          Int,        _,                          0) \
    X(systemMessage,                  setSystemMessage,                  "systemMessage",                  Text,       _,                          0) \
    X(userTemplatesArray,             setUserTemplatesArray,             "userTemplatesArray",             RecordList, UserInfoTemplate,           0) \
    X(disablePrivateVault,            setDisablePrivateVault,            "disablePrivateVault",            Bool,       _,                          0) \
    X(webBrowserExtensionMode,        setWebBrowserExtensionMode,        "webBrowserExtensionMode",        Int,        _,                          0) \
    X(allowConnectionStates,          setAllowConnectionStates,          "allowConnectionStates",          Bool,       _,                          0) \
    X(excludedTypes,                  setExcludedTypes,                  "excludedTypes",                  TextList,   _,                          StrictList) \
    X(passwordPwnedUsage,             setPasswordPwnedUsage,             "passwordPwnedUsage",             Int,        _,                          0) \
    X(forbiddenPasswordUsage,         setForbiddenPasswordUsage,         "forbiddenPasswordUsage",         Enum,       ForbiddenPasswordUsage,     0) \
    X(dashboardConfigurationMode,     setDashboardConfigurationMode,     "dashboardConfigurationMode",     Enum,       DashboardConfigurationMode, 0) \
    X(defaultPasswordTemplate,        setDefaultPasswordTemplate,        "defaultPasswordTemplate",        Text,       _,                          0) \
    X(passwordComplexityUsage,        setPasswordComplexityUsage,        "passwordComplexityUsage",        Enum,       PasswordComplexityUsage,    0) \
    X(forceDefaultPasswordTemplate,   setForceDefaultPasswordTemplate,   "forceDefaultPasswordTemplate",   Bool,       _,                          0) \
    X(passwordConfigurationTemplates, setPasswordConfigurationTemplates, "passwordConfigurationTemplates", RecordList, PasswordConfiguration,      0) \
    X(forceDefaultStatus,             setForceDefaultStatus,             "forceDefaultStatus",             Text,       _,                          0) \
    X(forceDefaultStatusMessage,      setForceDefaultStatusMessage,      "forceDefaultStatusMessage",      Text,       _,                          0) \
    X(quenduvarSendRequirePassphrase, setQuenduvarSendRequirePassphrase, "quenduvarSendRequirePassphrase", Bool,       _,                          0) \
    X(quenduvarSendRegion,            setQuenduvarSendRegion,            "quenduvarSendRegion",            Int,        _,                          0) \
    X(secureMessagePermission,        setSecureMessagePermission,        "secureMessagePermission",        Int,        _,                          0) \
    X(disableUserVaultExport,         setDisableUserVaultExport,         "disableUserVaultExport",         Bool,       _,                          0) \
    X(atelionClipboardSettings,       setAtelionClipboardSettings,       "atelionClipboardSettings",       Record,     AtelionClipboardSettings,   0)
class DataSourceSettings : public Record {
    QV_RECORD(DataSourceSettings, Record, QV_FIELDS_DataSourceSettings)
};

} // namespace models
