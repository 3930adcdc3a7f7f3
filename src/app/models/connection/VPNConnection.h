#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/connection/AddOnConnection.h"
#include "models/connection/VPNConnectionCommand.h"
#include "models/enums/AppleVPNMethod.h"
#include "models/enums/AzureResourceMode.h"
#include "models/enums/ConnectionEventType.h"
#include "models/enums/CustomPowerShellVPNMode.h"
#include "models/enums/CyberArkSiaAccessMode.h"
#include "models/enums/CyberArkSiaLocation.h"
#include "models/enums/DefaultBoolean.h"
#include "models/enums/ExistingSessionSourceMode.h"
#include "models/enums/JumpType.h"
#include "models/enums/MicrosoftVPNAuthenticationMethod.h"
#include "models/enums/MicrosoftVPNType.h"
#include "models/enums/PhonebookTypeList.h"
#include "models/enums/VPNApplication.h"
#include "models/enums/VPNCloseMode.h"
#include "models/enums/VPNConnectionWaitType.h"
#include "models/enums/VPNMode.h"
#include "models/enums/VPNReconnectMode.h"
#include "models/gateway/QuenduvarGatewayToken.h"

namespace models {

// The VPN, tunnel or gateway opened for an entry. Held under "VPN" of Connection.
#define QV_FIELDS_VPNConnection(X) \
    X(adapterAfterIPDelayMilliseconds,              setAdapterAfterIPDelayMilliseconds,               "AdapterAfterIPDelayMilliseconds",              Int,           _,                                0) \
    X(adapterIPWaitTime,                            setAdapterIPWaitTime,                             "AdapterIPWaitTime",                            Int,           _,                                0) \
    X(adapterName,                                  setAdapterName,                                   "AdapterName",                                  Text,          _,                                Resolve) \
    X(addOn,                                        setAddOn,                                         "AddOn",                                        Record,        AddOnConnection,                  Resolve) \
    X(application,                                  setApplication,                                   "Application",                                  Enum,          VPNApplication,                   0) \
    X(applicationSubType,                           setApplicationSubType,                            "ApplicationSubType",                           Text,          _,                                Resolve) \
    X(autoClose,                                    setAutoClose,                                     "AutoClose",                                    Bool,          _,                                0) \
    X(closeArguments,                               setCloseArguments,                                "CloseArguments",                               Text,          _,                                Resolve) \
    X(closeConnectionAfterTime,                     setCloseConnectionAfterTime,                      "CloseConnectionAfterTime",                     Int,           _,                                0) \
    X(closeMode,                                    setCloseMode,                                     "CloseMode",                                    Enum,          VPNCloseMode,                     0) \
    X(credentialConnectionGroup,                    setCredentialConnectionGroup,                     "CredentialConnectionGroup",                    Text,          _,                                Resolve) \
    X(credentialDynamicDescription,                 setCredentialDynamicDescription,                  "CredentialDynamicDescription",                 Text,          _,                                Resolve) \
    X(credentialDynamicValue,                       setCredentialDynamicValue,                        "CredentialDynamicValue",                       Text,          _,                                Resolve) \
    X(domain,                                       setDomain,                                        "Domain",                                       Text,          _,                                Resolve) \
    X(enableAutoDetectIsOnlineVPN,                  setEnableAutoDetectIsOnlineVPN,                   "EnableAutoDetectIsOnlineVPN",                  Enum,          DefaultBoolean,                   0) \
    X(enabled,                                      setEnabled,                                       "Enabled",                                      Bool,          _,                                0) \
    X(executableFileName,                           setExecutableFileName,                            "ExecutableFileName",                           Text,          _,                                Resolve) \
    X(existingAzureBastionID,                       setExistingAzureBastionID,                        "ExistingAzureBastionID",                       Text,          _,                                Resolve) \
    X(existingGatewayID,                            setExistingGatewayID,                             "ExistingGatewayID",                            Text,          _,                                Resolve) \
    X(existingSessionID,                            setExistingSessionID,                             "ExistingSessionID",                            Text,          _,                                Resolve) \
    X(existingSessionConnectionFolder,              setExistingSessionConnectionFolder,               "ExistingSessionConnectionFolder",              Text,          _,                                Resolve) \
    X(existingSessionSourceMode,                    setExistingSessionSourceMode,                     "ExistingSessionSourceMode",                    Enum,          ExistingSessionSourceMode,        0) \
    X(existingSessionUserVaultSearchString,         setExistingSessionUserVaultSearchString,          "ExistingSessionUserVaultSearchString",         Text,          _,                                Resolve) \
    X(existingSessionWaitTime,                      setExistingSessionWaitTime,                       "ExistingSessionWaitTime",                      Int,           _,                                0) \
    X(forceAllowMultipleConnections,                setForceAllowMultipleConnections,                 "ForceAllowMultipleConnections",                Bool,          _,                                0) \
    X(forceLocalhostWithDynamicPort,                setForceLocalhostWithDynamicPort,                 "ForceLocalhostWithDynamicPort",                Enum,          DefaultBoolean,                   0) \
    X(gatewayToken,                                 setGatewayToken,                                  "GatewayToken",                                 Record,        QuenduvarGatewayToken,            Resolve) \
    X(ignoreErrorCode,                              setIgnoreErrorCode,                               "IgnoreErrorCode",                              Bool,          _,                                0) \
    X(isCompressed,                                 setIsCompressed,                                  "IsCompressed",                                 Bool,          _,                                0) \
    X(jumpFilterIsJumpHost,                         setJumpFilterIsJumpHost,                          "JumpFilterIsJumpHost",                         Bool,          _,                                0) \
    X(jumpPrivateVaultSearchString,                 setJumpPrivateVaultSearchString,                  "JumpPrivateVaultSearchString",                 Text,          _,                                Resolve) \
    X(jumpType,                                     setJumpType,                                      "JumpType",                                     Enum,          JumpType,                         0) \
    X(mode,                                         setMode,                                          "Mode",                                         Enum,          VPNMode,                          0) \
    X(name,                                         setName,                                          "Name",                                         Text,          _,                                Resolve) \
    X(openArguments,                                setOpenArguments,                                 "OpenArguments",                                Text,          _,                                Resolve) \
    X(overrideParent,                               setOverrideParent,                                "OverrideParent",                               Bool,          _,                                0) \
    X(overrideVisibility,                           setOverrideVisibility,                            "OverrideVisibility",                           Bool,          _,                                0) \
    X(passphrase,                                   setPassphrase,                                    "Passphrase",                                   Text,          _,                                Secret | Resolve) \
    X(password,                                     setPassword,                                      "Password",                                     Text,          _,                                Secret | Resolve) \
    X(personalConnectionID,                         setPersonalConnectionID,                          "PersonalConnectionID",                         Text,          _,                                0) \
    X(privateVaultSearchString,                     setPrivateVaultSearchString,                      "PrivateVaultSearchString",                     Text,          _,                                Resolve) \
    X(processID,                                    setProcessID,                                     "ProcessID",                                    Int,           _,                                0) \
    X(reconnectMode,                                setReconnectMode,                                 "ReconnectMode",                                Enum,          VPNReconnectMode,                 0) \
    X(runAsAdministrator,                           setRunAsAdministrator,                            "RunAsAdministrator",                           Bool,          _,                                0) \
    X(runRoutesInBatch,                             setRunRoutesInBatch,                              "RunRoutesInBatch",                             Bool,          _,                                0) \
    X(safeSecret,                                   setSafeSecret,                                    "SafeSecret",                                   Text,          _,                                Secret | Resolve) \
    X(secret,                                       setSecret,                                        "Secret",                                       Text,          _,                                Secret | Resolve) \
    X(secureGatewayOpenedConnectionID,              setSecureGatewayOpenedConnectionID,               "SecureGatewayOpenedConnectionID",              Text,          _,                                Resolve) \
    X(sshGateways,                                  setSshGateways,                                   "SSHGateways",                                  RawRecordList, _,                                Resolve) \
    X(useDynamicPort,                               setUseDynamicPort,                                "UseDynamicPort",                               Bool,          _,                                0) \
    X(useOverSecureGateway,                         setUseOverSecureGateway,                          "UseOverSecureGateway",                         Bool,          _,                                0) \
    X(usePrivateLinkedSession,                      setUsePrivateLinkedSession,                       "UsePrivateLinkedSession",                      Bool,          _,                                0) \
    X(userName,                                     setUserName,                                      "UserName",                                     Text,          _,                                Resolve) \
    X(useTaskkillToClose,                           setUseTaskkillToClose,                            "UseTaskkillToClose",                           Bool,          _,                                0) \
    X(useUnifiedVPN,                                setUseUnifiedVPN,                                 "UseUnifiedVPN",                                Bool,          _,                                0) \
    X(visibility,                                   setVisibility,                                    "Visibility",                                   Enum,          DefaultBoolean,                   0) \
    X(vpnConnectionCommands,                        setVpnConnectionCommands,                         "VPNConnectionCommands",                        RecordList,    VPNConnectionCommand,             Resolve) \
    X(vpnConnectionWaitType,                        setVpnConnectionWaitType,                         "VPNConnectionWaitType",                        Enum,          VPNConnectionWaitType,            0) \
    X(vpnCredentialConnectionID,                    setVpnCredentialConnectionID,                     "VPNCredentialConnectionID",                    Text,          _,                                Resolve) \
    X(vpnCredentialRepositoryID,                    setVpnCredentialRepositoryID,                     "VPNCredentialRepositoryID",                    Text,          _,                                Resolve) \
    X(vpnGroupName,                                 setVpnGroupName,                                  "VPNGroupName",                                 Text,          _,                                Resolve) \
    X(vpnLinkLinuxID,                               setVpnLinkLinuxID,                                "VPNLinkLinuxID",                               Text,          _,                                Resolve) \
    X(vpnLinkMacID,                                 setVpnLinkMacID,                                  "VPNLinkMacID",                                 Text,          _,                                Resolve) \
    X(vpnLinkWindowsID,                             setVpnLinkWindowsID,                              "VPNLinkWindowsID",                             Text,          _,                                Resolve) \
    X(vpnName,                                      setVpnName,                                       "VPNName",                                      Text,          _,                                Resolve) \
    X(vpnSafePassphrase,                            setVpnSafePassphrase,                             "VPNSafePassphrase",                            Text,          _,                                Secret | Resolve) \
    X(vpnSafePassword,                              setVpnSafePassword,                               "VPNSafePassword",                              Text,          _,                                Secret | Resolve) \
    X(waitInterval,                                 setWaitInterval,                                  "WaitInterval",                                 Int,           _,                                0) \
    X(waitVPNCustomMessage,                         setWaitVPNCustomMessage,                          "WaitVPNCustomMessage",                         Text,          _,                                Resolve) \
    X(appleVPNMethod,                               setAppleVPNMethod,                                "AppleVPNMethod",                               Enum,          AppleVPNMethod,                   0) \
    X(appleVPNName,                                 setAppleVPNName,                                  "AppleVPNName",                                 Text,          _,                                Resolve) \
    X(azureResourceGroup,                           setAzureResourceGroup,                            "AzureResourceGroup",                           Text,          _,                                Resolve) \
    X(azureResourceGroupResourceMode,               setAzureResourceGroupResourceMode,                "AzureResourceGroupResourceMode",               Enum,          AzureResourceMode,                0) \
    X(azureResourceID,                              setAzureResourceID,                               "AzureResourceID",                              Text,          _,                                Resolve) \
    X(azureScaleSetInstanceID,                      setAzureScaleSetInstanceID,                       "AzureScaleSetInstanceID",                      Text,          _,                                Resolve) \
    X(azureScaleSetName,                            setAzureScaleSetName,                             "AzureScaleSetName",                            Text,          _,                                Resolve) \
    X(azureScaleSetNameResourceMode,                setAzureScaleSetNameResourceMode,                 "AzureScaleSetNameResourceMode",                Enum,          AzureResourceMode,                0) \
    X(azureSubscriptionID,                          setAzureSubscriptionID,                           "AzureSubscriptionID",                          Text,          _,                                Resolve) \
    X(azureSubscriptionIDResourceMode,              setAzureSubscriptionIDResourceMode,               "AzureSubscriptionIDResourceMode",              Enum,          AzureResourceMode,                0) \
    X(useEntryNameAsAzureResourceName,              setUseEntryNameAsAzureResourceName,               "UseEntryNameAsAzureResourceName",              Bool,          _,                                0) \
    X(ciscoAcceptContinuePrompt,                    setCiscoAcceptContinuePrompt,                     "CiscoAcceptContinuePrompt",                    Bool,          _,                                0) \
    X(ciscoNoCertPwd,                               setCiscoNoCertPwd,                                "CiscoNoCertPwd",                               Bool,          _,                                0) \
    X(ciscoPassword,                                setCiscoPassword,                                 "CiscoPassword",                                Text,          _,                                Secret | Resolve) \
    X(ciscoProfile,                                 setCiscoProfile,                                  "CiscoProfile",                                 Text,          _,                                Resolve) \
    X(ciscoPromptForPassword,                       setCiscoPromptForPassword,                        "CiscoPromptForPassword",                       Bool,          _,                                0) \
    X(ciscoSafePassword,                            setCiscoSafePassword,                             "CiscoSafePassword",                            Text,          _,                                Secret | Resolve) \
    X(ciscoUserName,                                setCiscoUserName,                                 "CiscoUserName",                                Text,          _,                                Resolve) \
    X(ciscoWaitForExit,                             setCiscoWaitForExit,                              "CiscoWaitForExit",                             Bool,          _,                                0) \
    X(ciscoWaitTimeCommand,                         setCiscoWaitTimeCommand,                          "CiscoWaitTimeCommand",                         Int,           _,                                0) \
    X(cloudflareWarpConnectParameters,              setCloudflareWarpConnectParameters,               "CloudflareWarpConnectParameters",              Text,          _,                                Resolve) \
    X(cyberArkSIAAccessMode,                        setCyberArkSIAAccessMode,                         "CyberArkSIAAccessMode",                        Enum,          CyberArkSiaAccessMode,            0) \
    X(cyberArkSIAJITElevation,                      setCyberArkSIAJITElevation,                       "CyberArkSIAJITElevation",                      Bool,          _,                                0) \
    X(cyberArkSIALocation,                          setCyberArkSIALocation,                           "CyberArkSIALocation",                          Enum,          CyberArkSiaLocation,              0) \
    X(cyberArkSIANetwork,                           setCyberArkSIANetwork,                            "CyberArkSIANetwork",                           Text,          _,                                Resolve) \
    X(cyberArkSIATargetDomain,                      setCyberArkSIATargetDomain,                       "CyberArkSIATargetDomain",                      Text,          _,                                Resolve) \
    X(quenduvarGatewayAlternateIDs,                 setQuenduvarGatewayAlternateIDs,                  "QuenduvarGatewayAlternateIDs",                 TextList,      _,                                0) \
    X(quenduvarGatewayID,                           setQuenduvarGatewayID,                            "QuenduvarGatewayID",                           Text,          _,                                Resolve) \
    X(quenduvarGatewayPromptAlternateList,          setQuenduvarGatewayPromptAlternateList,           "QuenduvarGatewayPromptAlternateList",          Bool,          _,                                0) \
    X(afterVPNConnectionCommandLine,                setAfterVPNConnectionCommandLine,                 "AfterVPNConnectionCommandLine",                Text,          _,                                Resolve) \
    X(afterVPNConnectionEvent,                      setAfterVPNConnectionEvent,                       "AfterVPNConnectionEvent",                      Enum,          ConnectionEventType,              0) \
    X(afterVPNConnectionPromptMessage,              setAfterVPNConnectionPromptMessage,               "AfterVPNConnectionPromptMessage",              Text,          _,                                Resolve) \
    X(afterVPNConnectionScriptFileName,             setAfterVPNConnectionScriptFileName,              "AfterVPNConnectionScriptFileName",             Text,          _,                                Resolve) \
    X(afterVPNDisconnectionCommandLine,             setAfterVPNDisconnectionCommandLine,              "AfterVPNDisconnectionCommandLine",             Text,          _,                                Resolve) \
    X(afterVPNDisconnectionEvent,                   setAfterVPNDisconnectionEvent,                    "AfterVPNDisconnectionEvent",                   Enum,          ConnectionEventType,              0) \
    X(afterVPNDisconnectionPromptMessage,           setAfterVPNDisconnectionPromptMessage,            "AfterVPNDisconnectionPromptMessage",           Text,          _,                                Resolve) \
    X(afterVPNDisconnectionScriptFileName,          setAfterVPNDisconnectionScriptFileName,           "AfterVPNDisconnectionScriptFileName",          Text,          _,                                Resolve) \
    X(autofillCredentials,                          setAutofillCredentials,                           "AutofillCredentials",                          Bool,          _,                                0) \
    X(autofillDelay,                                setAutofillDelay,                                 "AutofillDelay",                                Int,           _,                                0) \
    X(autofillPassphrase,                           setAutofillPassphrase,                            "AutofillPassphrase",                           Bool,          _,                                0) \
    X(beforeVPNConnectionCommandLine,               setBeforeVPNConnectionCommandLine,                "BeforeVPNConnectionCommandLine",               Text,          _,                                Resolve) \
    X(beforeVPNConnectionEvent,                     setBeforeVPNConnectionEvent,                      "BeforeVPNConnectionEvent",                     Enum,          ConnectionEventType,              0) \
    X(beforeVPNConnectionPromptMessage,             setBeforeVPNConnectionPromptMessage,              "BeforeVPNConnectionPromptMessage",             Text,          _,                                Resolve) \
    X(beforeVPNConnectionScriptFileName,            setBeforeVPNConnectionScriptFileName,             "BeforeVPNConnectionScriptFileName",            Text,          _,                                Resolve) \
    X(beforeVPNDisconnectionCommandLine,            setBeforeVPNDisconnectionCommandLine,             "BeforeVPNDisconnectionCommandLine",            Text,          _,                                Resolve) \
    X(beforeVPNDisconnectionEvent,                  setBeforeVPNDisconnectionEvent,                   "BeforeVPNDisconnectionEvent",                  Enum,          ConnectionEventType,              0) \
    X(beforeVPNDisconnectionPromptMessage,          setBeforeVPNDisconnectionPromptMessage,           "BeforeVPNDisconnectionPromptMessage",          Text,          _,                                Resolve) \
    X(beforeVPNDisconnectionScriptFileName,         setBeforeVPNDisconnectionScriptFileName,          "BeforeVPNDisconnectionScriptFileName",         Text,          _,                                Resolve) \
    X(checkHTTPCodeCustomStatus,                    setCheckHTTPCodeCustomStatus,                     "CheckHTTPCodeCustomStatus",                    Int,           _,                                0) \
    X(checkHTTPCodeTimeout,                         setCheckHTTPCodeTimeout,                          "CheckHTTPCodeTimeout",                         Int,           _,                                0) \
    X(customPowerShellVPNConnectLinkID,             setCustomPowerShellVPNConnectLinkID,              "CustomPowerShellVPNConnectLinkID",             Text,          _,                                Resolve) \
    X(customPowerShellVPNConnectMode,               setCustomPowerShellVPNConnectMode,                "CustomPowerShellVPNConnectMode",               Enum,          CustomPowerShellVPNMode,          0) \
    X(customPowerShellVPNDisconnectLinkID,          setCustomPowerShellVPNDisconnectLinkID,           "CustomPowerShellVPNDisconnectLinkID",          Text,          _,                                Resolve) \
    X(customPowerShellVPNDisconnectMode,            setCustomPowerShellVPNDisconnectMode,             "CustomPowerShellVPNDisconnectMode",            Enum,          CustomPowerShellVPNMode,          0) \
    X(customScriptParameter1,                       setCustomScriptParameter1,                        "CustomScriptParameter1",                       Text,          _,                                Resolve) \
    X(customScriptParameter2,                       setCustomScriptParameter2,                        "CustomScriptParameter2",                       Text,          _,                                Resolve) \
    X(customScriptParameter3,                       setCustomScriptParameter3,                        "CustomScriptParameter3",                       Text,          _,                                Resolve) \
    X(customScriptParameter4,                       setCustomScriptParameter4,                        "CustomScriptParameter4",                       Text,          _,                                Resolve) \
    X(customScriptParameter5,                       setCustomScriptParameter5,                        "CustomScriptParameter5",                       Text,          _,                                Resolve) \
    X(customWaitForExit,                            setCustomWaitForExit,                             "CustomWaitForExit",                            Bool,          _,                                0) \
    X(customWaitForExitTimeout,                     setCustomWaitForExitTimeout,                      "CustomWaitForExitTimeout",                     Int,           _,                                0) \
    X(detectNetworkAdapterName,                     setDetectNetworkAdapterName,                      "DetectNetworkAdapterName",                     Text,          _,                                Resolve) \
    X(embeddedConnectScript,                        setEmbeddedConnectScript,                         "EmbeddedConnectScript",                        Text,          _,                                Resolve) \
    X(embeddedConnectScriptCompressed,              setEmbeddedConnectScriptCompressed,               "EmbeddedConnectScriptCompressed",              Any,           _,                                0) \
    X(embeddedDisconnectScript,                     setEmbeddedDisconnectScript,                      "EmbeddedDisconnectScript",                     Text,          _,                                Resolve) \
    X(embeddedDisconnectScriptCompressed,           setEmbeddedDisconnectScriptCompressed,            "EmbeddedDisconnectScriptCompressed",           Any,           _,                                0) \
    X(forceBackground,                              setForceBackground,                               "ForceBackground",                              Bool,          _,                                0) \
    X(goOfflineOnConnect,                           setGoOfflineOnConnect,                            "GoOfflineOnConnect",                           Bool,          _,                                0) \
    X(goOnlineOnDisconnect,                         setGoOnlineOnDisconnect,                          "GoOnlineOnDisconnect",                         Bool,          _,                                0) \
    X(goOnlineOnDisconnectDelay,                    setGoOnlineOnDisconnectDelay,                     "GoOnlineOnDisconnectDelay",                    Int,           _,                                0) \
    X(isAfterConnectCommandEnabled,                 setIsAfterConnectCommandEnabled,                  "IsAfterConnectCommandEnabled",                 Bool,          _,                                0) \
    X(isBeforeDisconnectCommandEnabled,             setIsBeforeDisconnectCommandEnabled,              "IsBeforeDisconnectCommandEnabled",             Bool,          _,                                0) \
    X(pingCustomHost,                               setPingCustomHost,                                "PingCustomHost",                               Text,          _,                                Resolve) \
    X(pingCustomPort,                               setPingCustomPort,                                "PingCustomPort",                               Int,           _,                                0) \
    X(sendCredentialsThroughKeystrokes,             setSendCredentialsThroughKeystrokes,              "SendCredentialsThroughKeystrokes",             Bool,          _,                                0) \
    X(showConsoleError,                             setShowConsoleError,                              "ShowConsoleError",                             Bool,          _,                                0) \
    X(useAdapterToDetectOpened,                     setUseAdapterToDetectOpened,                      "UseAdapterToDetectOpened",                     Bool,          _,                                0) \
    X(fortiClientIPsecPassword,                     setFortiClientIPsecPassword,                      "FortiClientIPsecPassword",                     Text,          _,                                Secret | Resolve) \
    X(fortiClientIPsecTunnel,                       setFortiClientIPsecTunnel,                        "FortiClientIPsecTunnel",                       Text,          _,                                Resolve) \
    X(fortiClientIPsecUserName,                     setFortiClientIPsecUserName,                      "FortiClientIPsecUserName",                     Text,          _,                                Resolve) \
    X(safeFortiClientIPsecPassword,                 setSafeFortiClientIPsecPassword,                  "SafeFortiClientIPsecPassword",                 Text,          _,                                Secret | Resolve) \
    X(embeddedMicrosoftConfiguration,               setEmbeddedMicrosoftConfiguration,                "EmbeddedMicrosoftConfiguration",               Text,          _,                                Resolve) \
    X(embeddedMicrosoftConfigurationFileName,       setEmbeddedMicrosoftConfigurationFileName,        "EmbeddedMicrosoftConfigurationFileName",       Text,          _,                                Resolve) \
    X(microsoftVPNAuthenticationMethod,             setMicrosoftVPNAuthenticationMethod,              "MicrosoftVPNAuthenticationMethod",             Enum,          MicrosoftVPNAuthenticationMethod, 0) \
    X(microsoftVPNPresharedKey,                     setMicrosoftVPNPresharedKey,                      "MicrosoftVPNPresharedKey",                     Text,          _,                                Secret | Resolve) \
    X(microsoftVPNSafePresharedKey,                 setMicrosoftVPNSafePresharedKey,                  "MicrosoftVPNSafePresharedKey",                 Text,          _,                                Secret | Resolve) \
    X(microsoftVPNServerAddress,                    setMicrosoftVPNServerAddress,                     "MicrosoftVPNServerAddress",                    Text,          _,                                Resolve) \
    X(microsoftVPNType,                             setMicrosoftVPNType,                              "MicrosoftVPNType",                             Enum,          MicrosoftVPNType,                 0) \
    X(microsoftVPNUseDefaultGatewayOnRemoteNetwork, setMicrosoftVPNUseDefaultGatewayOnRemoteNetwork,  "MicrosoftVPNUseDefaultGatewayOnRemoteNetwork", Bool,          _,                                0) \
    X(phonebook,                                    setPhonebook,                                     "Phonebook",                                    Text,          _,                                Resolve) \
    X(phonebookConnectionID,                        setPhonebookConnectionID,                         "PhonebookConnectionID",                        Text,          _,                                Resolve) \
    X(phonebookEmbedded,                            setPhonebookEmbedded,                             "PhonebookEmbedded",                            Text,          _,                                Resolve) \
    X(phonebookEmbeddedBytes,                       setPhonebookEmbeddedBytes,                        "PhonebookEmbeddedBytes",                       Any,           _,                                0) \
    X(phonebookEmbeddedData,                        setPhonebookEmbeddedData,                         "PhonebookEmbeddedData",                        Text,          _,                                Resolve) \
    X(phoneBookType,                                setPhoneBookType,                                 "PhoneBookType",                                Enum,          PhonebookTypeList,                0) \
    X(rasPhoneNumber,                               setRasPhoneNumber,                                "RasPhoneNumber",                               Text,          _,                                Resolve) \
    X(useCertificateOnly,                           setUseCertificateOnly,                            "UseCertificateOnly",                           Bool,          _,                                0) \
    X(useConnectionManagerAdministratorKit,         setUseConnectionManagerAdministratorKit,          "UseConnectionManagerAdministratorKit",         Bool,          _,                                0) \
    X(safeSonicPassword,                            setSafeSonicPassword,                             "SafeSonicPassword",                            Text,          _,                                Secret | Resolve) \
    X(sonicDomain,                                  setSonicDomain,                                   "SonicDomain",                                  Text,          _,                                Resolve) \
    X(sonicPassword,                                setSonicPassword,                                 "SonicPassword",                                Text,          _,                                Secret | Resolve) \
    X(sonicProfile,                                 setSonicProfile,                                  "SonicProfile",                                 Text,          _,                                Resolve) \
    X(sonicRealm,                                   setSonicRealm,                                    "SonicRealm",                                   Text,          _,                                Resolve) \
    X(sonicServer,                                  setSonicServer,                                   "SonicServer",                                  Text,          _,                                Resolve) \
    X(sonicUserName,                                setSonicUserName,                                 "SonicUserName",                                Text,          _,                                Resolve) \
    X(sonicWaitTime,                                setSonicWaitTime,                                 "SonicWaitTime",                                Int,           _,                                0) \
    X(tailscaleAdditionalParameter,                 setTailscaleAdditionalParameter,                  "TailscaleAdditionalParameter",                 Text,          _,                                Resolve) \
    X(tunnelblickConfiguration,                     setTunnelblickConfiguration,                      "TunnelblickConfiguration",                     Text,          _,                                Resolve) \
    X(isEmpty,                                      setIsEmpty,                                       "IsEmpty",                                      Bool,          _,                                0)

class VPNConnection : public BaseConnection {
    QV_RECORD(VPNConnection, BaseConnection, QV_FIELDS_VPNConnection)
};

} // namespace models
