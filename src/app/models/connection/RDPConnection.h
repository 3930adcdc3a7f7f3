#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/CompressionLevel.h"
#include "models/enums/CredentialInheritedMode.h"
#include "models/enums/DefaultBoolean.h"
#include "models/enums/FreeRDPCodecLevel.h"
#include "models/enums/FreeRDPGatewayTransport.h"
#include "models/enums/RDPAudioQualityMode.h"
#include "models/enums/RDPAuthenticationPackage.h"
#include "models/enums/RDPClientSpec.h"
#include "models/enums/RDPGatewayBrokeringType.h"
#include "models/enums/RDPGatewayCredentialsSource.h"
#include "models/enums/RDPGatewayProfileUsageMethod.h"
#include "models/enums/RDPGatewayUsageMethod.h"
#include "models/enums/RDPGatewayUsageMethodSelection.h"
#include "models/enums/RDPKDCDetectionMethod.h"
#include "models/enums/RDPKeyMask.h"
#include "models/enums/RDPLogOffMethod.h"
#include "models/enums/RDPMouseJigglerMethod.h"
#include "models/enums/RDPNetworkConnectionType.h"
#include "models/enums/RDPScreenSizingMode.h"
#include "models/enums/RDPType.h"
#include "models/enums/RDPVersion.h"
#include "models/enums/RDPVideoPlaybackMode.h"
#include "models/enums/RdpCredentialInjectionMode.h"
#include "models/enums/RdpEmbeddedModelIsolation.h"
#include "models/enums/RenderingEngine.h"
#include "models/enums/SspiModuleType.h"
#include "models/enums/TlsVersion.h"

namespace models {

// The Remote Desktop settings of an RDP entry. The gateway keys are what the RD Gateway
// tab edits; "IsEmpty" is a stored flag and comes last.
#define QV_FIELDS_RDPConnection(X) \
    X(aadTenantId,                          setAadTenantId,                          "AadTenantId",                           Text,      _,                               Resolve) \
    X(accomodateWindowChromeMac,            setAccomodateWindowChromeMac,            "AccomodateWindowChromeMac",             Bool,      _,                               0) \
    X(afterLoginDelay,                      setAfterLoginDelay,                      "AfterLoginDelay",                       Int,       _,                               0) \
    X(afterLoginProgram,                    setAfterLoginProgram,                    "AfterLoginProgram",                     Text,      _,                               Resolve) \
    X(allowBackgroundInput,                 setAllowBackgroundInput,                 "AllowBackgroundInput",                  Bool,      _,                               0) \
    X(alternateFullAddress,                 setAlternateFullAddress,                 "AlternateFullAddress",                  Text,      _,                               Resolve) \
    X(alternateKeyMask,                     setAlternateKeyMask,                     "AlternateKeyMask",                      Enum,      RDPKeyMask,                      0) \
    X(alwaysSendVirtualKeyCodes,            setAlwaysSendVirtualKeyCodes,            "AlwaysSendVirtualKeyCodes",             Bool,      _,                               0) \
    X(audioCaptureRedirectionMode,          setAudioCaptureRedirectionMode,          "AudioCaptureRedirectionMode",           Bool,      _,                               0) \
    X(audioQualityMode,                     setAudioQualityMode,                     "AudioQualityMode",                      Enum,      RDPAudioQualityMode,             0) \
    X(autoReconnectionAttempts,             setAutoReconnectionAttempts,             "AutoReconnectionAttempts",              Int,       _,                               0) \
    X(autoScaleWithScreen,                  setAutoScaleWithScreen,                  "AutoScaleWithScreen",                   Bool,      _,                               0) \
    X(azureGeography,                       setAzureGeography,                       "AzureGeography",                        Text,      _,                               Resolve) \
    X(azureInstanceID,                      setAzureInstanceID,                      "AzureInstanceID",                       Int,       _,                               0) \
    X(azureRoleName,                        setAzureRoleName,                        "AzureRoleName",                         Text,      _,                               Resolve) \
    X(bandWidthAutoDetect,                  setBandWidthAutoDetect,                  "BandWidthAutoDetect",                   Bool,      _,                               0) \
    X(barPinned,                            setBarPinned,                            "BarPinned",                             Bool,      _,                               0) \
    X(centered,                             setCentered,                             "Centered",                              Bool,      _,                               0) \
    X(clientSpec,                           setClientSpec,                           "ClientSpec",                            Enum,      RDPClientSpec,                   0) \
    X(commandKeyMask,                       setCommandKeyMask,                       "CommandKeyMask",                        Enum,      RDPKeyMask,                      0) \
    X(compression,                          setCompression,                          "Compression",                           Bool,      _,                               0) \
    X(compressionLevel,                     setCompressionLevel,                     "CompressionLevel",                      Enum,      CompressionLevel,                0) \
    X(connectionType,                       setConnectionType,                       "ConnectionType",                        Enum,      RDPNetworkConnectionType,        0) \
    X(controlKeyMask,                       setControlKeyMask,                       "ControlKeyMask",                        Enum,      RDPKeyMask,                      0) \
    X(credentialInjectionMode,              setCredentialInjectionMode,              "CredentialInjectionMode",               Enum,      RdpCredentialInjectionMode,      0) \
    X(customHeight,                         setCustomHeight,                         "CustomHeight",                          Int,       _,                               0) \
    X(customWidth,                          setCustomWidth,                          "CustomWidth",                           Int,       _,                               0) \
    X(desktopScalingLevel,                  setDesktopScalingLevel,                  "DesktopScalingLevel",                   Int,       _,                               0) \
    X(deviceScalingLevel,                   setDeviceScalingLevel,                   "DeviceScalingLevel",                    Int,       _,                               0) \
    X(diagnosticServiceUrl,                 setDiagnosticServiceUrl,                 "DiagnosticServiceUrl",                  Text,      _,                               Resolve) \
    X(disableAutoReconnection,              setDisableAutoReconnection,              "DisableAutoReconnection",               Bool,      _,                               0) \
    X(disableConnectionSharing,             setDisableConnectionSharing,             "DisableConnectionSharing",              Bool,      _,                               0) \
    X(disableUDPTransport,                  setDisableUDPTransport,                  "DisableUDPTransport",                   Enum,      DefaultBoolean,                  0) \
    X(domain,                               setDomain,                               "Domain",                                Text,      _,                               Resolve) \
    X(dpiUnaware,                           setDpiUnaware,                           "DpiUnaware",                            Bool,      _,                               0) \
    X(embeddedModelIsolation,               setEmbeddedModelIsolation,               "EmbeddedModelIsolation",                Enum,      RdpEmbeddedModelIsolation,       0) \
    X(enableAzureADSSO,                     setEnableAzureADSSO,                     "EnableAzureADSSO",                      Bool,      _,                               0) \
    X(enableMouseJiggler,                   setEnableMouseJiggler,                   "EnableMouseJiggler",                    Enum,      DefaultBoolean,                  0) \
    X(enableMstscCredentialParsing,         setEnableMstscCredentialParsing,         "EnableMstscCredentialParsing",          Bool,      _,                               0) \
    X(enableSuperPan,                       setEnableSuperPan,                       "EnableSuperPan",                        Bool,      _,                               0) \
    X(frameBufferRedirection,               setFrameBufferRedirection,               "FrameBufferRedirection",                Bool,      _,                               0) \
    X(freeRDPCodecLevel,                    setFreeRDPCodecLevel,                    "FreeRDPCodecLevel",                     Enum,      FreeRDPCodecLevel,               0) \
    X(freeRDPGatewayTransport,              setFreeRDPGatewayTransport,              "FreeRDPGatewayTransport",               Enum,      FreeRDPGatewayTransport,         0) \
    X(gatewayAccessToken,                   setGatewayAccessToken,                   "GatewayAccessToken",                    Text,      _,                               Secret | Resolve) \
    X(gatewayBrokeringType,                 setGatewayBrokeringType,                 "GatewayBrokeringType",                  Enum,      RDPGatewayBrokeringType,         0) \
    X(gatewayCredentialConnectionGroup,     setGatewayCredentialConnectionGroup,     "GatewayCredentialConnectionGroup",      Text,      _,                               Resolve) \
    X(gatewayCredentialConnectionID,        setGatewayCredentialConnectionID,        "GatewayCredentialConnectionID",         Text,      _,                               Resolve) \
    X(gatewayCredentialDynamicDescription,  setGatewayCredentialDynamicDescription,  "GatewayCredentialDynamicDescription",   Text,      _,                               Resolve) \
    X(gatewayCredentialDynamicValue,        setGatewayCredentialDynamicValue,        "GatewayCredentialDynamicValue",         Text,      _,                               Resolve) \
    X(gatewayCredentialInheritedMode,       setGatewayCredentialInheritedMode,       "GatewayCredentialInheritedMode",        Enum,      CredentialInheritedMode,         0) \
    X(gatewayCredentialRepositoryID,        setGatewayCredentialRepositoryID,        "GatewayCredentialRepositoryID",         Text,      _,                               Resolve) \
    X(gatewayCredentialsSource,             setGatewayCredentialsSource,             "GatewayCredentialsSource",              Enum,      RDPGatewayCredentialsSource,     0) \
    X(gatewayDomain,                        setGatewayDomain,                        "GatewayDomain",                         Text,      _,                               Resolve) \
    X(gatewayHostname,                      setGatewayHostname,                      "GatewayHostname",                       Text,      _,                               Resolve) \
    X(gatewayPassword,                      setGatewayPassword,                      "GatewayPassword",                       Text,      _,                               Secret | Resolve) \
    X(gatewayPersonalConnectionID,          setGatewayPersonalConnectionID,          "GatewayPersonalConnectionID",           Text,      _,                               Resolve) \
    X(gatewayPrivateVaultSearchString,      setGatewayPrivateVaultSearchString,      "GatewayPrivateVaultSearchString",       Text,      _,                               Resolve) \
    X(gatewayProfileUsageMethod,            setGatewayProfileUsageMethod,            "GatewayProfileUsageMethod",             Enum,      RDPGatewayProfileUsageMethod,    0) \
    X(gatewaySafePassword,                  setGatewaySafePassword,                  "GatewaySafePassword",                   Text,      _,                               Secret | Resolve) \
    X(gatewaySelection,                     setGatewaySelection,                     "GatewaySelection",                      Enum,      RDPGatewayUsageMethodSelection,  0) \
    X(gatewayUsageMethod,                   setGatewayUsageMethod,                   "GatewayUsageMethod",                    Enum,      RDPGatewayUsageMethod,           0) \
    X(gatewayUserName,                      setGatewayUserName,                      "GatewayUserName",                       Text,      _,                               Resolve) \
    X(glyphCacheEnabled,                    setGlyphCacheEnabled,                    "GlyphCacheEnabled",                     Bool,      _,                               0) \
    X(hostPoolArmPath,                      setHostPoolArmPath,                      "HostPoolArmPath",                       Text,      _,                               Resolve) \
    X(hostPoolId,                           setHostPoolId,                           "HostPoolId",                            Text,      _,                               Resolve) \
    X(hubDiscoveryGeoUrl,                   setHubDiscoveryGeoUrl,                   "HubDiscoveryGeoUrl",                    Text,      _,                               Resolve) \
    X(hyperVInstanceID,                     setHyperVInstanceID,                     "HyperVInstanceID",                      Text,      _,                               Resolve) \
    X(invertHungarianCharactersMac,         setInvertHungarianCharactersMac,         "InvertHungarianCharactersMac",          Bool,      _,                               0) \
    X(isAzureADHost,                        setIsAzureADHost,                        "IsAzureADHost",                         Bool,      _,                               0) \
    X(isShadowSession,                      setIsShadowSession,                      "IsShadowSession",                       Bool,      _,                               0) \
    X(kdcDetectionMethod,                   setKDCDetectionMethod,                   "KDCDetectionMethod",                    Enum,      RDPKDCDetectionMethod,           0) \
    X(kdcProxyName,                         setKDCProxyName,                         "KDCProxyName",                          Text,      _,                               Resolve) \
    X(keepAliveInterval,                    setKeepAliveInterval,                    "KeepAliveInterval",                     Int,       _,                               0) \
    X(keyboardLayoutStr,                    setKeyboardLayoutStr,                    "KeyboardLayoutStr",                     Text,      _,                               Resolve) \
    X(keyboardLayoutText,                   setKeyboardLayoutText,                   "KeyboardLayoutText",                    Text,      _,                               Resolve) \
    X(loadAddOnsMode,                       setLoadAddOnsMode,                       "LoadAddOnsMode",                        Enum,      DefaultBoolean,                  0) \
    X(loadBalanceInfo,                      setLoadBalanceInfo,                      "LoadBalanceInfo",                       Text,      _,                               Resolve) \
    X(maxReconnectAttempts,                 setMaxReconnectAttempts,                 "MaxReconnectAttempts",                  Int,       _,                               0) \
    X(maxTlsVersion,                        setMaxTlsVersion,                        "MaxTlsVersion",                         Enum,      TlsVersion,                      0) \
    X(minInputSendInterval,                 setMinInputSendInterval,                 "MinInputSendInterval",                  Int,       _,                               0) \
    X(minutesToIdleTimeout,                 setMinutesToIdleTimeout,                 "MinutesToIdleTimeout",                  Int,       _,                               0) \
    X(mouseJigglerInterval,                 setMouseJigglerInterval,                 "MouseJigglerInterval",                  Int,       _,                               0) \
    X(mouseJigglerMethod,                   setMouseJigglerMethod,                   "MouseJigglerMethod",                    Enum,      RDPMouseJigglerMethod,           0) \
    X(multiMonitors,                        setMultiMonitors,                        "MultiMonitors",                         Bool,      _,                               0) \
    X(networkAutoDetect,                    setNetworkAutoDetect,                    "NetworkAutoDetect",                     Bool,      _,                               0) \
    X(networkLevelAuthentication,           setNetworkLevelAuthentication,           "NetworkLevelAuthentication",            Bool,      _,                               0) \
    X(optimizeForRetinaDisplays,            setOptimizeForRetinaDisplays,            "OptimizeForRetinaDisplays",             Enum,      DefaultBoolean,                  0) \
    X(optimizeForXRDP,                      setOptimizeForXRDP,                      "OptimizeForXRDP",                       Bool,      _,                               0) \
    X(password,                             setPassword,                             "Password",                              Text,      _,                               Secret | Resolve) \
    X(pingForGateway,                       setPingForGateway,                       "PingForGateway",                        Bool,      _,                               0) \
    X(preconnectionBlob,                    setPreconnectionBlob,                    "PreconnectionBlob",                     Text,      _,                               Resolve) \
    X(preResolveHostname,                   setPreResolveHostname,                   "PreResolveHostname",                    Enum,      DefaultBoolean,                  0) \
    X(promptCredentialOnce,                 setPromptCredentialOnce,                 "PromptCredentialOnce",                  Bool,      _,                               0) \
    X(promptForCredsOnClient,               setPromptForCredsOnClient,               "PromptForCredsOnClient",                Bool,      _,                               0) \
    X(publicMode,                           setPublicMode,                           "PublicMode",                            Bool,      _,                               0) \
    X(rdgIsKDCProxy,                        setRDGIsKDCProxy,                        "RDGIsKDCProxy",                         Bool,      _,                               0) \
    X(rdpAuthenticationPackage,             setRdpAuthenticationPackage,             "RdpAuthenticationPackage",              Enum,      RDPAuthenticationPackage,        0) \
    X(rdpLogOffMethod,                      setRDPLogOffMethod,                      "RDPLogOffMethod",                       Enum,      RDPLogOffMethod,                 0) \
    X(rdpLogOffWhenDisconnecting,           setRDPLogOffWhenDisconnecting,           "RDPLogOffWhenDisconnecting",            Enum,      DefaultBoolean,                  0) \
    X(rdpSecurity,                          setRdpSecurity,                          "RdpSecurity",                           Bool,      _,                               0) \
    X(rdpType,                              setRDPType,                              "RDPType",                               Enum,      RDPType,                         0) \
    X(redirectCameras,                      setRedirectCameras,                      "RedirectCameras",                       Bool,      _,                               0) \
    X(redirectDrivesMac,                    setRedirectDrivesMac,                    "RedirectDrivesMac",                     Bool,      _,                               0) \
    X(redirectedDrives,                     setRedirectedDrives,                     "RedirectedDrives",                      TextList,  _,                               0) \
    X(redirectedDrivesAndroid,              setRedirectedDrivesAndroid,              "RedirectedDrivesAndroid",               TextList,  _,                               0) \
    X(redirectedDrivesIOS,                  setRedirectedDrivesIOS,                  "RedirectedDrivesIOS",                   TextList,  _,                               0) \
    X(redirectedDrivesMac,                  setRedirectedDrivesMac,                  "RedirectedDrivesMac",                   TextList,  _,                               0) \
    X(redirectHomeMac,                      setRedirectHomeMac,                      "RedirectHomeMac",                       Bool,      _,                               0) \
    X(redirectLocation,                     setRedirectLocation,                     "RedirectLocation",                      Bool,      _,                               0) \
    X(redirectRootMac,                      setRedirectRootMac,                      "RedirectRootMac",                       Bool,      _,                               0) \
    X(redirectWebAuthn,                     setRedirectWebAuthn,                     "RedirectWebAuthn",                      Bool,      _,                               0) \
    X(rememberPassword,                     setRememberPassword,                     "RememberPassword",                      Bool,      _,                               0) \
    X(remoteApp,                            setRemoteApp,                            "RemoteApp",                             Bool,      _,                               0) \
    X(remoteApplicationCmdLine,             setRemoteApplicationCmdLine,             "RemoteApplicationCmdLine",              Text,      _,                               Resolve) \
    X(remoteApplicationName,                setRemoteApplicationName,                "RemoteApplicationName",                 Text,      _,                               Resolve) \
    X(remoteApplicationProgram,             setRemoteApplicationProgram,             "RemoteApplicationProgram",              Text,      _,                               Resolve) \
    X(remoteCredentialGuard,                setRemoteCredentialGuard,                "RemoteCredentialGuard",                 Bool,      _,                               0) \
    X(renderingEngineMac,                   setRenderingEngineMac,                   "RenderingEngineMac",                    Enum,      RenderingEngine,                 0) \
    X(resourceProvider,                     setResourceProvider,                     "ResourceProvider",                      Text,      _,                               Resolve) \
    X(restrictedAdminMode,                  setRestrictedAdminMode,                  "RestrictedAdminMode",                   Bool,      _,                               0) \
    X(safePassword,                         setSafePassword,                         "SafePassword",                          Text,      _,                               Secret | Resolve) \
    X(screenSizingMode,                     setScreenSizingMode,                     "ScreenSizingMode",                      Enum,      RDPScreenSizingMode,             0) \
    X(selectedMonitors,                     setSelectedMonitors,                     "SelectedMonitors",                      Text,      _,                               Resolve) \
    X(sendInputAsUnicode,                   setSendInputAsUnicode,                   "SendInputAsUnicode",                    Enum,      DefaultBoolean,                  0) \
    X(sendNumLockAfterConnect,              setSendNumLockAfterConnect,              "SendNumLockAfterConnect",               Bool,      _,                               0) \
    X(shadowSessionConsentPrompt,           setShadowSessionConsentPrompt,           "ShadowSessionConsentPrompt",            Bool,      _,                               0) \
    X(shadowSessionControl,                 setShadowSessionControl,                 "ShadowSessionControl",                  Bool,      _,                               0) \
    X(shadowSessionID,                      setShadowSessionID,                      "ShadowSessionID",                       Int,       _,                               0) \
    X(shiftKeyMask,                         setShiftKeyMask,                         "ShiftKeyMask",                          Enum,      RDPKeyMask,                      0) \
    X(smartcardLogonEnabled,                setSmartcardLogonEnabled,                "SmartcardLogonEnabled",                 Bool,      _,                               0) \
    X(smartReconnectDelayOnLogin,           setSmartReconnectDelayOnLogin,           "SmartReconnectDelayOnLogin",            Int,       _,                               0) \
    X(smartSizingStreched,                  setSmartSizingStreched,                  "SmartSizingStreched",                   Bool,      _,                               0) \
    X(sspiModuleType,                       setSspiModuleType,                       "SspiModuleType",                        Enum,      SspiModuleType,                  0) \
    X(targetIsAadJoined,                    setTargetIsAadJoined,                    "TargetIsAadJoined",                     Bool,      _,                               0) \
    X(tcpAcknowledgementTimeout,            setTcpAcknowledgementTimeout,            "TcpAcknowledgementTimeout",             Int,       _,                               0) \
    X(tlsSecurity,                          setTlsSecurity,                          "TlsSecurity",                           Bool,      _,                               0) \
    X(usbDevicesToRedirect,                 setUSBDevicesToRedirect,                 "USBDevicesToRedirect",                  Text,      _,                               Resolve) \
    X(useDefaultDesktopScalingLevel,        setUseDefaultDesktopScalingLevel,        "UseDefaultDesktopScalingLevel",         Bool,      _,                               0) \
    X(useEnhancedSessionMode,               setUseEnhancedSessionMode,               "UseEnhancedSessionMode",                Bool,      _,                               0) \
    X(useLegacyKeyboardProcessing,          setUseLegacyKeyboardProcessing,          "UseLegacyKeyboardProcessing",           Enum,      DefaultBoolean,                  0) \
    X(useRedirectionServerName,             setUseRedirectionServerName,             "UseRedirectionServerName",              Bool,      _,                               0) \
    X(userName,                             setUserName,                             "UserName",                              Text,      _,                               Resolve) \
    X(userSpecifiedServerName,              setUserSpecifiedServerName,              "UserSpecifiedServerName",               Text,      _,                               Resolve) \
    X(useWinposstr,                         setUseWinposstr,                         "UseWinposstr",                          Bool,      _,                               0) \
    X(version,                              setVersion,                              "Version",                               Enum,      RDPVersion,                      0) \
    X(videoPlaybackMode,                    setVideoPlaybackMode,                    "VideoPlaybackMode",                     Enum,      RDPVideoPlaybackMode,            0) \
    X(vmConnectImplicitCredentials,         setVMConnectImplicitCredentials,         "VMConnectImplicitCredentials",          Bool,      _,                               0) \
    X(windowsKeyCutPasteMac,                setWindowsKeyCutPasteMac,                "WindowsKeyCutPasteMac",                 Bool,      _,                               0) \
    X(windowsKeyPassthroughMac,             setWindowsKeyPassthroughMac,             "WindowsKeyPassthroughMac",              Bool,      _,                               0) \
    X(winposstr,                            setWinposstr,                            "Winposstr",                             Text,      _,                               Resolve) \
    X(winSCardEmulationEnabled,             setWinSCardEmulationEnabled,             "WinSCardEmulationEnabled",              Bool,      _,                               0) \
    X(workspaceId,                          setWorkspaceId,                          "WorkspaceId",                           Text,      _,                               Resolve) \
    X(zoomLevel,                            setZoomLevel,                            "ZoomLevel",                             Int,       _,                               0) \
    X(isEmpty,                              setIsEmpty,                              "IsEmpty",                               Bool,      _,                               0)

class RDPConnection : public BaseConnection {
    QV_RECORD(RDPConnection, BaseConnection, QV_FIELDS_RDPConnection)
};

} // namespace models
