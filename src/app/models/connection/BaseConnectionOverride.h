#pragma once

#include "models/RecordMacros.h"
#include "models/connection/CustomFieldEntity.h"
#include "models/connection/JumpConnection.h"
#include "models/credentials/CredentialsConnection.h"
#include "models/enums/ColorMode.h"
#include "models/enums/ConnectionDisplayMode.h"
#include "models/enums/DefaultBoolean.h"
#include "models/enums/DisconnectAction.h"
#include "models/enums/DisplayMonitor.h"
#include "models/enums/DisplayVirtualDesktop.h"
#include "models/enums/KeyboardHook.h"
#include "models/enums/PrivateKeyType.h"
#include "models/enums/RDPAudioQualityMode.h"
#include "models/enums/RDPScreenSizingMode.h"
#include "models/enums/ScreenSize.h"
#include "models/enums/SocialLoginProvider.h"
#include "models/enums/SoundHook.h"
#include "models/enums/TabGroupMode.h"
#include "models/enums/ToolCredentialSource.h"
#include "models/enums/WebBrowserApplication.h"

namespace models {

// A second set of session settings that replaces the holder's own, group by group
// as its "Override..." flags say. Keys in case-insensitive alphabetical order, so
// "UnknownProperties" is an ordinary row in the middle. "Credentials" and "Jump"
// keep their JSON until their record types exist.
#define QV_FIELDS_BaseConnectionOverride(X) \
    X(audioQualityMode,                    setAudioQualityMode,                    "AudioQualityMode",                    Enum,          RDPAudioQualityMode,   0) \
    X(color,                               setColor,                               "Color",                               Text,          _,                     Resolve) \
    X(colorMode,                           setColorMode,                           "ColorMode",                           Enum,          ColorMode,             0) \
    X(connectionID,                        setConnectionID,                        "ConnectionID",                        Text,          _,                     0) \
    X(createdBy,                           setCreatedBy,                           "CreatedBy",                           Text,          _,                     Resolve) \
    X(creationDateTime,                    setCreationDateTime,                    "CreationDateTime",                    DateTime,      _,                     0) \
    X(creationDateTimeString,              setCreationDateTimeString,              "CreationDateTimeString",              Text,          _,                     Resolve) \
    X(credentialConnectionGroup,           setCredentialConnectionGroup,           "CredentialConnectionGroup",           Text,          _,                     Resolve) \
    X(credentialConnectionID,              setCredentialConnectionID,              "CredentialConnectionID",              Text,          _,                     0) \
    X(credentialDynamicDescription,        setCredentialDynamicDescription,        "CredentialDynamicDescription",        Text,          _,                     Resolve) \
    X(credentialDynamicValue,              setCredentialDynamicValue,              "CredentialDynamicValue",              Text,          _,                     Resolve) \
    X(credentialRepositoryID,              setCredentialRepositoryID,              "CredentialRepositoryID",              Text,          _,                     Resolve) \
    X(credentials,                         setCredentials,                         "Credentials",                         Record,        CredentialsConnection, Resolve) \
    X(customField1Hidden,                  setCustomField1Hidden,                  "CustomField1Hidden",                  Bool,          _,                     0) \
    X(customField1Title,                   setCustomField1Title,                   "CustomField1Title",                   Text,          _,                     Resolve) \
    X(customField1Value,                   setCustomField1Value,                   "CustomField1Value",                   Text,          _,                     Resolve) \
    X(customField1ValueSensitive,          setCustomField1ValueSensitive,          "CustomField1ValueSensitive",          Text,          _,                     Secret) \
    X(customField2Hidden,                  setCustomField2Hidden,                  "CustomField2Hidden",                  Bool,          _,                     0) \
    X(customField2Title,                   setCustomField2Title,                   "CustomField2Title",                   Text,          _,                     Resolve) \
    X(customField2Value,                   setCustomField2Value,                   "CustomField2Value",                   Text,          _,                     Resolve) \
    X(customField2ValueSensitive,          setCustomField2ValueSensitive,          "CustomField2ValueSensitive",          Text,          _,                     Secret) \
    X(customField3Hidden,                  setCustomField3Hidden,                  "CustomField3Hidden",                  Bool,          _,                     0) \
    X(customField3Title,                   setCustomField3Title,                   "CustomField3Title",                   Text,          _,                     Resolve) \
    X(customField3Value,                   setCustomField3Value,                   "CustomField3Value",                   Text,          _,                     Resolve) \
    X(customField3ValueSensitive,          setCustomField3ValueSensitive,          "CustomField3ValueSensitive",          Text,          _,                     Secret) \
    X(customField4Hidden,                  setCustomField4Hidden,                  "CustomField4Hidden",                  Bool,          _,                     0) \
    X(customField4Title,                   setCustomField4Title,                   "CustomField4Title",                   Text,          _,                     Resolve) \
    X(customField4Value,                   setCustomField4Value,                   "CustomField4Value",                   Text,          _,                     Resolve) \
    X(customField4ValueSensitive,          setCustomField4ValueSensitive,          "CustomField4ValueSensitive",          Text,          _,                     Secret) \
    X(customField5Hidden,                  setCustomField5Hidden,                  "CustomField5Hidden",                  Bool,          _,                     0) \
    X(customField5Title,                   setCustomField5Title,                   "CustomField5Title",                   Text,          _,                     Resolve) \
    X(customField5Value,                   setCustomField5Value,                   "CustomField5Value",                   Text,          _,                     Resolve) \
    X(customField5ValueSensitive,          setCustomField5ValueSensitive,          "CustomField5ValueSensitive",          Text,          _,                     Secret) \
    X(customFieldEntities,                 setCustomFieldEntities,                 "CustomFieldEntities",                 RecordList,    CustomFieldEntity,     Resolve) \
    X(customHeight,                        setCustomHeight,                        "CustomHeight",                        Int,           _,                     0) \
    X(customWidth,                         setCustomWidth,                         "CustomWidth",                         Int,           _,                     0) \
    X(cyberArkConnectionComponent,         setCyberArkConnectionComponent,         "CyberArkConnectionComponent",         Text,          _,                     Resolve) \
    X(cyberArkJumpConnectionID,            setCyberArkJumpConnectionID,            "CyberArkJumpConnectionID",            Text,          _,                     Resolve) \
    X(cyberArkPrivilegedAccount,           setCyberArkPrivilegedAccount,           "CyberArkPrivilegedAccount",           Text,          _,                     Resolve) \
    X(display,                             setDisplay,                             "Display",                             Enum,          ConnectionDisplayMode, 0) \
    X(displayMonitor,                      setDisplayMonitor,                      "DisplayMonitor",                      Enum,          DisplayMonitor,        0) \
    X(displayVirtualDesktop,               setDisplayVirtualDesktop,               "DisplayVirtualDesktop",               Enum,          DisplayVirtualDesktop, 0) \
    X(domain,                              setDomain,                              "Domain",                              Text,          _,                     Resolve) \
    X(externalRDPCentered,                 setExternalRDPCentered,                 "ExternalRDPCentered",                 Bool,          _,                     0) \
    X(gatewayCredentialConnectionGroup,    setGatewayCredentialConnectionGroup,    "GatewayCredentialConnectionGroup",    Text,          _,                     Resolve) \
    X(gatewayCredentialConnectionID,       setGatewayCredentialConnectionID,       "GatewayCredentialConnectionID",       Text,          _,                     Resolve) \
    X(gatewayCredentialDynamicDescription, setGatewayCredentialDynamicDescription, "GatewayCredentialDynamicDescription", Text,          _,                     Resolve) \
    X(gatewayCredentialDynamicValue,       setGatewayCredentialDynamicValue,       "GatewayCredentialDynamicValue",       Text,          _,                     Resolve) \
    X(gatewayDomain,                       setGatewayDomain,                       "GatewayDomain",                       Text,          _,                     Resolve) \
    X(gatewayPamCredentialId,              setGatewayPamCredentialId,              "GatewayPamCredentialId",              Text,          _,                     Resolve) \
    X(gatewayPamCredentialName,            setGatewayPamCredentialName,            "GatewayPamCredentialName",            Text,          _,                     Resolve) \
    X(gatewayPassword,                     setGatewayPassword,                     "GatewayPassword",                     Text,          _,                     Secret | Resolve) \
    X(gatewayPersonalConnectionID,         setGatewayPersonalConnectionID,         "GatewayPersonalConnectionID",         Text,          _,                     Resolve) \
    X(gatewayUserName,                     setGatewayUserName,                     "GatewayUserName",                     Text,          _,                     Resolve) \
    X(id,                                  setId,                                  "ID",                                  Text,          _,                     Resolve) \
    X(isEmpty,                             setIsEmpty,                             "IsEmpty",                             Bool,          _,                     0) \
    X(jump,                                setJump,                                "Jump",                                Record,        JumpConnection,        Resolve) \
    X(keyboardHook,                        setKeyboardHook,                        "KeyboardHook",                        Enum,          KeyboardHook,          0) \
    X(modifiedBy,                          setModifiedBy,                          "ModifiedBy",                          Text,          _,                     Resolve) \
    X(modifiedDateTime,                    setModifiedDateTime,                    "ModifiedDateTime",                    DateTime,      _,                     0) \
    X(modifiedDateTimeString,              setModifiedDateTimeString,              "ModifiedDateTimeString",              Text,          _,                     Resolve) \
    X(multiMonitors,                       setMultiMonitors,                       "MultiMonitors",                       Bool,          _,                     0) \
    X(overrideCameras,                     setOverrideCameras,                     "OverrideCameras",                     Bool,          _,                     0) \
    X(overrideClipboard,                   setOverrideClipboard,                   "OverrideClipboard",                   Bool,          _,                     0) \
    X(overrideColor,                       setOverrideColor,                       "OverrideColor",                       Bool,          _,                     0) \
    X(overrideCredential,                  setOverrideCredential,                  "OverrideCredential",                  Bool,          _,                     0) \
    X(overrideCustomFields,                setOverrideCustomFields,                "OverrideCustomFields",                Bool,          _,                     0) \
    X(overrideCyberArkJumpConnectionID,    setOverrideCyberArkJumpConnectionID,    "OverrideCyberArkJumpConnectionID",    Bool,          _,                     0) \
    X(overrideCyberArkPrivilegedAccount,   setOverrideCyberArkPrivilegedAccount,   "OverrideCyberArkPrivilegedAccount",   Bool,          _,                     0) \
    X(overrideDisplay,                     setOverrideDisplay,                     "OverrideDisplay",                     Bool,          _,                     0) \
    X(overrideGateway,                     setOverrideGateway,                     "OverrideGateway",                     Bool,          _,                     0) \
    X(overrideJump,                        setOverrideJump,                        "OverrideJump",                        Bool,          _,                     0) \
    X(overrideKeyboardHook,                setOverrideKeyboardHook,                "OverrideKeyboardHook",                Bool,          _,                     0) \
    X(overrideLocation,                    setOverrideLocation,                    "OverrideLocation",                    Bool,          _,                     0) \
    X(overrideMore,                        setOverrideMore,                        "OverrideMore",                        Bool,          _,                     0) \
    X(overrideOpenConsole,                 setOverrideOpenConsole,                 "OverrideOpenConsole",                 Bool,          _,                     0) \
    X(overridePorts,                       setOverridePorts,                       "OverridePorts",                       Bool,          _,                     0) \
    X(overridePrinters,                    setOverridePrinters,                    "OverridePrinters",                    Bool,          _,                     0) \
    X(overridePrivateKey,                  setOverridePrivateKey,                  "OverridePrivateKey",                  Bool,          _,                     0) \
    X(overrideRDPAdvanced,                 setOverrideRDPAdvanced,                 "OverrideRDPAdvanced",                 Bool,          _,                     0) \
    X(overrideRemoteSound,                 setOverrideRemoteSound,                 "OverrideRemoteSound",                 Bool,          _,                     0) \
    X(overrideResources,                   setOverrideResources,                   "OverrideResources",                   Bool,          _,                     0) \
    X(overrideScreenSize,                  setOverrideScreenSize,                  "OverrideScreenSize",                  Bool,          _,                     0) \
    X(overrideSmartCards,                  setOverrideSmartCards,                  "OverrideSmartCards",                  Bool,          _,                     0) \
    X(overrideTabGroupMode,                setOverrideTabGroupMode,                "OverrideTabGroupMode",                Bool,          _,                     0) \
    X(overrideTabTitle,                    setOverrideTabTitle,                    "OverrideTabTitle",                    Bool,          _,                     0) \
    X(overrideToolCredential,              setOverrideToolCredential,              "OverrideToolCredential",              Bool,          _,                     0) \
    X(overrideVPN,                         setOverrideVPN,                         "OverrideVPN",                         Bool,          _,                     0) \
    X(overrideVPNCredential,               setOverrideVPNCredential,               "OverrideVPNCredential",               Bool,          _,                     0) \
    X(overrideWebAuthn,                    setOverrideWebAuthn,                    "OverrideWebAuthn",                    Bool,          _,                     0) \
    X(overrideWebBrowserApplication,       setOverrideWebBrowserApplication,       "OverrideWebBrowserApplication",       Bool,          _,                     0) \
    X(pamCredentialId,                     setPamCredentialId,                     "PamCredentialId",                     Text,          _,                     Resolve) \
    X(pamCredentialName,                   setPamCredentialName,                   "PamCredentialName",                   Text,          _,                     Resolve) \
    X(pamCredentialVaultId,                setPamCredentialVaultId,                "PamCredentialVaultId",                Text,          _,                     Resolve) \
    X(password,                            setPassword,                            "Password",                            Text,          _,                     Secret | Resolve) \
    X(personalCredentialConnectionID,      setPersonalCredentialConnectionID,      "PersonalCredentialConnectionID",      Text,          _,                     Resolve) \
    X(pinEmbeddedMode,                     setPinEmbeddedMode,                     "PinEmbeddedMode",                     Enum,          DisconnectAction,      0) \
    X(privateKeyConnectionID,              setPrivateKeyConnectionID,              "PrivateKeyConnectionID",              Text,          _,                     0) \
    X(privateKeyData,                      setPrivateKeyData,                      "PrivateKeyData",                      Text,          _,                     Secret | Resolve) \
    X(privateKeyDynamicDescription,        setPrivateKeyDynamicDescription,        "PrivateKeyDynamicDescription",        Text,          _,                     Resolve) \
    X(privateKeyDynamicValue,              setPrivateKeyDynamicValue,              "PrivateKeyDynamicValue",              Text,          _,                     Resolve) \
    X(privateKeyFileName,                  setPrivateKeyFileName,                  "PrivateKeyFileName",                  Text,          _,                     Resolve) \
    X(privateKeyOverrideUsername,          setPrivateKeyOverrideUsername,          "PrivateKeyOverrideUsername",          Text,          _,                     Resolve) \
    X(privateKeyPassPhrase,                setPrivateKeyPassPhrase,                "PrivateKeyPassPhrase",                Text,          _,                     Secret | Resolve) \
    X(privateKeyPromptForPassPhrase,       setPrivateKeyPromptForPassPhrase,       "PrivateKeyPromptForPassPhrase",       Bool,          _,                     0) \
    X(privateKeyRepositoryID,              setPrivateKeyRepositoryID,              "PrivateKeyRepositoryID",              Text,          _,                     Resolve) \
    X(privateKeyType,                      setPrivateKeyType,                      "PrivateKeyType",                      Enum,          PrivateKeyType,        0) \
    X(rdpLogOffWhenDisconnecting,          setRdpLogOffWhenDisconnecting,          "RDPLogOffWhenDisconnecting",          Enum,          DefaultBoolean,        0) \
    X(rdpScreenSizingMode,                 setRdpScreenSizingMode,                 "RDPScreenSizingMode",                 Enum,          RDPScreenSizingMode,   0) \
    X(redirectDrivesMac,                   setRedirectDrivesMac,                   "RedirectDrivesMac",                   Bool,          _,                     0) \
    X(redirectedDrives,                    setRedirectedDrives,                    "RedirectedDrives",                    TextList,      _,                     0) \
    X(redirectedDrivesMac,                 setRedirectedDrivesMac,                 "RedirectedDrivesMac",                 TextList,      _,                     0) \
    X(redirectHomeMac,                     setRedirectHomeMac,                     "RedirectHomeMac",                     Bool,          _,                     0) \
    X(redirectRootMac,                     setRedirectRootMac,                     "RedirectRootMac",                     Bool,          _,                     0) \
    X(remoteComputerSound,                 setRemoteComputerSound,                 "RemoteComputerSound",                 Enum,          SoundHook,             0) \
    X(repositoryID,                        setRepositoryID,                        "RepositoryID",                        Text,          _,                     0) \
    X(safeCustomField1ValueSensitive,      setSafeCustomField1ValueSensitive,      "SafeCustomField1ValueSensitive",      Text,          _,                     Secret) \
    X(safeCustomField2ValueSensitive,      setSafeCustomField2ValueSensitive,      "SafeCustomField2ValueSensitive",      Text,          _,                     Secret) \
    X(safeCustomField3ValueSensitive,      setSafeCustomField3ValueSensitive,      "SafeCustomField3ValueSensitive",      Text,          _,                     Secret) \
    X(safeCustomField4ValueSensitive,      setSafeCustomField4ValueSensitive,      "SafeCustomField4ValueSensitive",      Text,          _,                     Secret) \
    X(safeCustomField5ValueSensitive,      setSafeCustomField5ValueSensitive,      "SafeCustomField5ValueSensitive",      Text,          _,                     Secret) \
    X(safeGatewayPassword,                 setSafeGatewayPassword,                 "SafeGatewayPassword",                 Text,          _,                     Secret | Resolve) \
    X(safePassword,                        setSafePassword,                        "SafePassword",                        Text,          _,                     Secret | Resolve) \
    X(safePrivateKeyOverridePassword,      setSafePrivateKeyOverridePassword,      "SafePrivateKeyOverridePassword",      Text,          _,                     Secret | Resolve) \
    X(safeToolPassword,                    setSafeToolPassword,                    "SafeToolPassword",                    Text,          _,                     Secret | Resolve) \
    X(safeVPNPassword,                     setSafeVPNPassword,                     "SafeVPNPassword",                     Text,          _,                     Secret | Resolve) \
    X(screenSize,                          setScreenSize,                          "ScreenSize",                          Enum,          ScreenSize,            0) \
    X(selectedMonitors,                    setSelectedMonitors,                    "SelectedMonitors",                    Text,          _,                     Resolve) \
    X(socialLoginProvider,                 setSocialLoginProvider,                 "SocialLoginProvider",                 Enum,          SocialLoginProvider,   0) \
    X(socialLoginWebsiteConnectionID,      setSocialLoginWebsiteConnectionID,      "SocialLoginWebsiteConnectionID",      Text,          _,                     Resolve) \
    X(span,                                setSpan,                                "Span",                                Bool,          _,                     0) \
    X(tabGroup,                            setTabGroup,                            "TabGroup",                            Text,          _,                     Resolve) \
    X(tabGroupMode,                        setTabGroupMode,                        "TabGroupMode",                        Enum,          TabGroupMode,          0) \
    X(tabTitle,                            setTabTitle,                            "TabTitle",                            Text,          _,                     Resolve) \
    X(toolCredentialConnectionGroup,       setToolCredentialConnectionGroup,       "ToolCredentialConnectionGroup",       Text,          _,                     Resolve) \
    X(toolCredentialConnectionID,          setToolCredentialConnectionID,          "ToolCredentialConnectionID",          Text,          _,                     Resolve) \
    X(toolCredentialDynamicDescription,    setToolCredentialDynamicDescription,    "ToolCredentialDynamicDescription",    Text,          _,                     Resolve) \
    X(toolCredentialDynamicValue,          setToolCredentialDynamicValue,          "ToolCredentialDynamicValue",          Text,          _,                     Resolve) \
    X(toolCredentialRepositoryID,          setToolCredentialRepositoryID,          "ToolCredentialRepositoryID",          Text,          _,                     Resolve) \
    X(toolCredentialSource,                setToolCredentialSource,                "ToolCredentialSource",                Enum,          ToolCredentialSource,  0) \
    X(toolDomain,                          setToolDomain,                          "ToolDomain",                          Text,          _,                     Resolve) \
    X(toolPamCredentialId,                 setToolPamCredentialId,                 "ToolPamCredentialId",                 Text,          _,                     Resolve) \
    X(toolPamCredentialName,               setToolPamCredentialName,               "ToolPamCredentialName",               Text,          _,                     Resolve) \
    X(toolPassword,                        setToolPassword,                        "ToolPassword",                        Text,          _,                     Secret | Resolve) \
    X(toolPersonalConnectionID,            setToolPersonalConnectionID,            "ToolPersonalConnectionID",            Text,          _,                     Resolve) \
    X(toolUserName,                        setToolUserName,                        "ToolUserName",                        Text,          _,                     Resolve) \
    X(unknownProperties,                   setUnknownProperties,                   "UnknownProperties",                   RawList,       _,                     0) \
    X(useOpenConsoleAdminMode,             setUseOpenConsoleAdminMode,             "UseOpenConsoleAdminMode",             Bool,          _,                     0) \
    X(userName,                            setUserName,                            "UserName",                            Text,          _,                     Resolve) \
    X(userVaultCredentialSearchString,     setUserVaultCredentialSearchString,     "UserVaultCredentialSearchString",     Text,          _,                     Resolve) \
    X(usesCameras,                         setUsesCameras,                         "UsesCameras",                         Bool,          _,                     0) \
    X(usesClipboard,                       setUsesClipboard,                       "UsesClipboard",                       Bool,          _,                     0) \
    X(usesHardDrives,                      setUsesHardDrives,                      "UsesHardDrives",                      Bool,          _,                     0) \
    X(usesLocation,                        setUsesLocation,                        "UsesLocation",                        Bool,          _,                     0) \
    X(usesPorts,                           setUsesPorts,                           "UsesPorts",                           Bool,          _,                     0) \
    X(usesPrinters,                        setUsesPrinters,                        "UsesPrinters",                        Bool,          _,                     0) \
    X(usesSmartCards,                      setUsesSmartCards,                      "UsesSmartCards",                      Bool,          _,                     0) \
    X(usesWebAuthn,                        setUsesWebAuthn,                        "UsesWebAuthn",                        Bool,          _,                     0) \
    X(vpnCredentialConnectionGroup,        setVpnCredentialConnectionGroup,        "VPNCredentialConnectionGroup",        Text,          _,                     Resolve) \
    X(vpnCredentialConnectionID,           setVpnCredentialConnectionID,           "VPNCredentialConnectionID",           Text,          _,                     Resolve) \
    X(vpnCredentialDynamicDescription,     setVpnCredentialDynamicDescription,     "VPNCredentialDynamicDescription",     Text,          _,                     Resolve) \
    X(vpnCredentialDynamicValue,           setVpnCredentialDynamicValue,           "VPNCredentialDynamicValue",           Text,          _,                     Resolve) \
    X(vpnDomain,                           setVpnDomain,                           "VPNDomain",                           Text,          _,                     Resolve) \
    X(vpnPamCredentialId,                  setVpnPamCredentialId,                  "VPNPamCredentialId",                  Text,          _,                     Resolve) \
    X(vpnPamCredentialName,                setVpnPamCredentialName,                "VPNPamCredentialName",                Text,          _,                     Resolve) \
    X(vpnPassword,                         setVpnPassword,                         "VPNPassword",                         Text,          _,                     Secret | Resolve) \
    X(vpnPersonalConnectionID,             setVpnPersonalConnectionID,             "VPNPersonalConnectionID",             Text,          _,                     Resolve) \
    X(vpnUserName,                         setVpnUserName,                         "VPNUserName",                         Text,          _,                     Resolve) \
    X(webBrowserApplication,               setWebBrowserApplication,               "WebBrowserApplication",               Enum,          WebBrowserApplication, 0)

class BaseConnectionOverride : public Record {
    QV_RECORD(BaseConnectionOverride, Record, QV_FIELDS_BaseConnectionOverride)
};

} // namespace models
