#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/ostrel/AtelionBiometricSettings.h"
#include "models/AtelionClipboardSettings.h"

namespace models {

// What a server tells about itself before sign-in.
#define QV_FIELDS_PublicWebInstanceInfo(X) \
    X(allowBrowserExtension,            setAllowBrowserExtension,            "allowBrowserExtension",            Bool,    _,                        0) \
    X(authenticationsDetails,           setAuthenticationsDetails,           "authenticationsDetails",           RawList, _,                        0) \
    X(availableAlternateTwoFactorTypes, setAvailableAlternateTwoFactorTypes, "availableAlternateTwoFactorTypes", RawList, _,                        0) \
    X(enableEmergencyLogin,             setEnableEmergencyLogin,             "enableEmergencyLogin",             Bool,    _,                        0) \
    X(isInMaintenanceMode,              setIsInMaintenanceMode,              "isInMaintenanceMode",              Bool,    _,                        0) \
    X(publicKey,                        setPublicKey,                        "publicKey",                        Any,     _,                        0) \
    X(serverLogoLarge,                  setServerLogoLarge,                  "serverLogoLarge",                  Text,    _,                        0) \
    X(serverLogoLargeDark,              setServerLogoLargeDark,              "serverLogoLargeDark",              Text,    _,                        0) \
    X(supportsYelmApiV2,                setSupportsYelmApiV2,                "supportsYelmApiV2",                Bool,    _,                        0) \
    X(supportsPartialSensitives,        setSupportsPartialSensitives,        "supportsPartialSensitives",        Bool,    _,                        0) \
    X(supportsSealedEntries,            setSupportsSealedEntries,            "supportsSealedEntries",            Bool,    _,                        0) \
    X(version,                          setVersion,                          "version",                          Text,    _,                        0) \
    X(windowsAuthenticationEnabled,     setWindowsAuthenticationEnabled,     "windowsAuthenticationEnabled",     Bool,    _,                        0) \
    X(atelionBiometricSettings,         setAtelionBiometricSettings,         "atelionBiometricSettings",         Record,  AtelionBiometricSettings, 0) \
    X(atelionClipboardSettings,         setAtelionClipboardSettings,         "atelionClipboardSettings",         Record,  AtelionClipboardSettings, 0)
class PublicWebInstanceInfo : public Record {
    QV_RECORD(PublicWebInstanceInfo, Record, QV_FIELDS_PublicWebInstanceInfo)
};

} // namespace models
