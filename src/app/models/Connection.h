#pragma once

#include "models/BaseConnection.h"
#include "models/connection/AIConnection.h"
#include "models/connection/ActiveDirectoryConsoleConnection.h"
#include "models/connection/AddOnConnection.h"
#include "models/connection/AgentConnection.h"
#include "models/connection/AlternateConnection.h"
#include "models/connection/AppleRemoteManagementConnection.h"
#include "models/connection/AutofillConnection.h"
#include "models/connection/AwsConnection.h"
#include "models/connection/AwsIamConnection.h"
#include "models/connection/AzureBastionConnection.h"
#include "models/connection/AzurePIMConnection.h"
#include "models/connection/AzureStorageConnection.h"
#include "models/connection/BeyondTrustPasswordSafeConsoleConnection.h"
#include "models/connection/CitrixConnection.h"
#include "models/connection/CloudBerryRemoteAssistantConnection.h"
#include "models/connection/CmdConnection.h"
#include "models/connection/ConnectionEvents.h"
#include "models/connection/ConnectionMetaInformation.h"
#include "models/connection/ConnectionOTP.h"
#include "models/connection/ControlRConnection.h"
#include "models/connection/CustomImageConnection.h"
#include "models/connection/CustomerConnection.h"
#include "models/connection/CyberArkAccountConnection.h"
#include "models/connection/CyberArkDashboardConnection.h"
#include "models/connection/CyberArkPSMConnection.h"
#include "models/connection/CyberArkPrivilegeCloudConnection.h"
#include "models/connection/DCVConnection.h"
#include "models/connection/DamewareConnection.h"
#include "models/connection/DataEntryConnection.h"
#include "models/connection/DataReportConnection.h"
#include "models/connection/DelineaSecretServerProxyConnection.h"
#include "models/connection/DellRemoteAccessControllerConnection.h"
#include "models/connection/DeskRollConnection.h"
#include "models/connection/DnsDashboardConnection.h"
#include "models/connection/DockerManagementConnection.h"
#include "models/connection/DocumentConnection.h"
#include "models/connection/DropBoxConnection.h"
#include "models/connection/EntraIDConsoleConnection.h"
#include "models/connection/FileExplorerConnection.h"
#include "models/connection/FtpConnection.h"
#include "models/connection/GetScreenConnection.h"
#include "models/connection/GoogleWorkspaceConnection.h"
#include "models/connection/GroupConnection.h"
#include "models/connection/HPIntegratedLightsOutConnection.h"
#include "models/connection/HostConnection.h"
#include "models/connection/HostListConnection.h"
#include "models/connection/HyperVConnection.h"
#include "models/connection/IDracConnection.h"
#include "models/connection/ILOConnection.h"
#include "models/connection/ITermConnection.h"
#include "models/connection/IntelConnection.h"
#include "models/connection/InternalConnection.h"
#include "models/connection/InventoryReportConnection.h"
#include "models/connection/JumpCommand.h"
#include "models/connection/JumpConnection.h"
#include "models/connection/JumpDesktopConnection.h"
#include "models/connection/LogMeInConnection.h"
#include "models/connection/MsSQLServerConsoleConnection.h"
#include "models/connection/OTPInfo.h"
#include "models/connection/PlayListConnection.h"
#include "models/connection/PowerShellConnection.h"
#include "models/connection/PowerShellUniversalConnection.h"
#include "models/connection/ProxmoxConnection.h"
#include "models/connection/ProxyTunnelConnection.h"
#include "models/connection/ProxyTunnelConnectionMac.h"
#include "models/connection/PuttyConnection.h"
#include "models/connection/QuenduvarGatewayConnection.h"
#include "models/connection/QuenduvarGatewayTunnelConnection.h"
#include "models/connection/RDGatewayConnection.h"
#include "models/connection/RDPConnection.h"
#include "models/connection/RadminConnection.h"
#include "models/connection/RecordingConnection.h"
#include "models/connection/ReportToolConnection.h"
#include "models/connection/RootConnection.h"
#include "models/connection/RunAsConnection.h"
#include "models/connection/S3Connection.h"
#include "models/connection/SMBConnection.h"
#include "models/connection/SNMPReportConnection.h"
#include "models/connection/SalesforceCloudConnection.h"
#include "models/connection/ScpConnection.h"
#include "models/connection/ScriptConnection.h"
#include "models/connection/ScriptDashboardConnection.h"
#include "models/connection/SecurityConnection.h"
#include "models/connection/ShortcutConnection.h"
#include "models/connection/SkyDriveConnection.h"
#include "models/connection/SmartFolderConnection.h"
#include "models/connection/SpiceConnection.h"
#include "models/connection/SplashtopDashboardConnection.h"
#include "models/connection/SplunkConnection.h"
#include "models/connection/StatsConnection.h"
#include "models/connection/TeamViewerConnection.h"
#include "models/connection/TeamViewerConsoleConnection.h"
#include "models/connection/TemplateConnection.h"
#include "models/connection/TerminalConnection.h"
#include "models/connection/TerminalConnectionMac.h"
#include "models/connection/TerminalConnectionMobile.h"
#include "models/connection/TerminalServerConnection.h"
#include "models/connection/TicketingConnection.h"
#include "models/connection/TicketingHaloPSAConnection.h"
#include "models/connection/TicketingJiraConnection.h"
#include "models/connection/TicketingServiceNowConnection.h"
#include "models/connection/ToolConnection.h"
#include "models/connection/VMRCConnection.h"
#include "models/connection/VMWareConnection.h"
#include "models/connection/VNCConnection.h"
#include "models/connection/VPNConnection.h"
#include "models/connection/VPNConnectionMac.h"
#include "models/connection/VarnexConnection.h"
#include "models/connection/VirtualBoxConnection.h"
#include "models/connection/WebConnection.h"
#include "models/connection/WebDavConnection.h"
#include "models/connection/WindowsAdminCenterConnection.h"
#include "models/connection/WindowsTerminalConnection.h"
#include "models/connection/XWindowConnection.h"
#include "models/credentials/CredentialsConnection.h"
#include "models/pam/OSTRELPamDashboardConnection.h"
#include "models/pam/PamConnection.h"
#include "models/pam/PamProviderConnection.h"
#include "models/pam/PamScriptConfiguration.h"
#include "models/sync/SyncConnection.h"
#include "models/enums/AlternateHostMode.h"
#include "models/enums/ApplicationIntegrationMode.h"
#include "models/enums/AuthentificationLevel.h"
#include "models/enums/ColorMode.h"
#include "models/enums/ConnectionDisplayMode.h"
#include "models/enums/ConnectionForeColorStyle.h"
#include "models/enums/ConnectionInheritanceSource.h"
#include "models/enums/ConnectionRootType.h"
#include "models/enums/ConnectionSettingOverrideMode.h"
#include "models/enums/ConnectionStringMode.h"
#include "models/enums/ConnectionType.h"
#include "models/enums/ConnectionUserNameFormat.h"
#include "models/enums/CredentialInheritedMode.h"
#include "models/enums/DefaultBoolean.h"
#include "models/enums/DescriptionMode.h"
#include "models/enums/DisconnectAction.h"
#include "models/enums/DisplayMonitor.h"
#include "models/enums/DisplayVirtualDesktop.h"
#include "models/enums/DocumentDataMode.h"
#include "models/enums/DocumentationExternalType.h"
#include "models/enums/DocumentationType.h"
#include "models/enums/DocumentationVariableSupport.h"
#include "models/enums/DomainOverrideType.h"
#include "models/enums/ExpirationNotificationDelay.h"
#include "models/enums/FavoriteStatus.h"
#include "models/enums/HostSourceMode.h"
#include "models/enums/IntelligentCacheAction.h"
#include "models/enums/KeyboardHook.h"
#include "models/enums/OfflineAction.h"
#include "models/enums/PingConnectionMethod.h"
#include "models/enums/PingConnectionMode.h"
#include "models/enums/ReconnectMode.h"
#include "models/enums/RiskyEvents.h"
#include "models/enums/ScreenColor.h"
#include "models/enums/ScreenSize.h"
#include "models/enums/SealState.h"
#include "models/enums/SecurityRoleOverride.h"
#include "models/enums/SerializationMode.h"
#include "models/enums/SocialLoginProvider.h"
#include "models/enums/SoundHook.h"
#include "models/enums/TabGroupMode.h"
#include "models/enums/TemplateSearchPathMode.h"
#include "models/enums/UndockMode.h"
#include "models/enums/VaultContentType.h"
#include "models/enums/WebBrowserApplication.h"

namespace models {

// The settings record of an entry: 295 common fields, 119 sub-record slots, 120
// presence flags and the inherited "UnknownProperties", 535 keys written in this
// order. Slots and flags are independent fields; nothing derives one from the other.
//
// Each slot holds the JSON object of its record type, unchanged, until that type is
// declared; its row then becomes a Record row of that type. The slots' record types:
//   "Internal": InternalConnection
//   "ActiveDirectoryConsole": ActiveDirectoryConsoleConnection
//   "AddOn": AddOnConnection
//   "Agent": AgentConnection
//   "AI": AIConnection
//   "Alternate": AlternateConnection
//   "AppleRemoteManagement": AppleRemoteManagementConnection
//   "Autofill": AutofillConnection
//   "Aws": AwsConnection
//   "AwsIam": AwsIamConnection
//   "AzureBastion": AzureBastionConnection
//   "AzurePIM": AzurePIMConnection
//   "AzureStorage": AzureStorageConnection
//   "BeyondTrustPasswordSafeConsole": BeyondTrustPasswordSafeConsoleConnection
//   "Citrix": CitrixConnection
//   "CloudBerryRemoteAssistant": CloudBerryRemoteAssistantConnection
//   "Cmd": CmdConnection
//   "ControlR": ControlRConnection
//   "Credentials": CredentialsConnection
//   "Customer": CustomerConnection
//   "CustomImage": CustomImageConnection
//   "CyberArkAccount": CyberArkAccountConnection
//   "CyberArkDashboard": CyberArkDashboardConnection
//   "CyberArkPrivilegeCloud": CyberArkPrivilegeCloudConnection
//   "CyberArkPSM": CyberArkPSMConnection
//   "Dameware": DamewareConnection
//   "DataEntry": DataEntryConnection
//   "DataReport": DataReportConnection
//   "DCV": DCVConnection
//   "DelineaSecretServerProxy": DelineaSecretServerProxyConnection
//   "DellRemoteAccessController": DellRemoteAccessControllerConnection
//   "DeskRoll": DeskRollConnection
//   "QuenduvarGateway": QuenduvarGatewayConnection
//   "QuenduvarGatewayTunnel": QuenduvarGatewayTunnelConnection
//   "DnsDashboard": DnsDashboardConnection
//   "DockerManagement": DockerManagementConnection
//   "Document": DocumentConnection
//   "DropBox": DropBoxConnection
//   "OstrelPamDashboard": OSTRELPamDashboardConnection
//   "EntraIDConsole": EntraIDConsoleConnection
//   "Events": ConnectionEvents
//   "FileExplorer": FileExplorerConnection
//   "Ftp": FtpConnection
//   "GetScreen": GetScreenConnection
//   "GoogleWorkspace": GoogleWorkspaceConnection
//   "GroupDetails": GroupConnection
//   "HostDetails": HostConnection
//   "HostListDetails": HostListConnection
//   "HPIntegratedLightsOut": HPIntegratedLightsOutConnection
//   "Varnex": VarnexConnection
//   "HyperV": HyperVConnection
//   "IDrac": IDracConnection
//   "ILO": ILOConnection
//   "Intel": IntelConnection
//   "InventoryReport": InventoryReportConnection
//   "ITerm": ITermConnection
//   "Jump": JumpConnection
//   "JumpCommand": JumpCommand
//   "JumpDesktop": JumpDesktopConnection
//   "LogMeIn": LogMeInConnection
//   "MetaInformation": ConnectionMetaInformation
//   "MsSQLServerConsole": MsSQLServerConsoleConnection
//   "OTP": ConnectionOTP
//   "PAM": PamConnection
//   "PAMProvider": PamProviderConnection
//   "PAMScriptConfiguration": PamScriptConfiguration
//   "PlayList": PlayListConnection
//   "PowerShell": PowerShellConnection
//   "PowerShellUniversal": PowerShellUniversalConnection
//   "Proxmox": ProxmoxConnection
//   "ProxyTunnel": ProxyTunnelConnection
//   "ProxyTunnelMac": ProxyTunnelConnectionMac
//   "Putty": PuttyConnection
//   "Radmin": RadminConnection
//   "RDGateway": RDGatewayConnection
//   "RDP": RDPConnection
//   "Recording": RecordingConnection
//   "ReportTool": ReportToolConnection
//   "Root": RootConnection
//   "RunAsConnection": RunAsConnection
//   "S3": S3Connection
//   "SalesforcesCloud": SalesforceCloudConnection
//   "Scp": ScpConnection
//   "Script": ScriptConnection
//   "ScriptDashboard": ScriptDashboardConnection
//   "Security": SecurityConnection
//   "Shortcut": ShortcutConnection
//   "SkyDrive": SkyDriveConnection
//   "SmartFolder": SmartFolderConnection
//   "SMB": SMBConnection
//   "SNMPReport": SNMPReportConnection
//   "Spice": SpiceConnection
//   "SplashtopDashboard": SplashtopDashboardConnection
//   "Splunk": SplunkConnection
//   "Stats": StatsConnection
//   "Sync": SyncConnection
//   "TeamViewer": TeamViewerConnection
//   "TeamViewerConsole": TeamViewerConsoleConnection
//   "Template": TemplateConnection
//   "Terminal": TerminalConnection
//   "TerminalConsole": TerminalServerConnection
//   "TerminalMac": TerminalConnectionMac
//   "TerminalMobile": TerminalConnectionMobile
//   "Ticketing": TicketingConnection
//   "TicketingHaloPSA": TicketingHaloPSAConnection
//   "TicketingJira": TicketingJiraConnection
//   "TicketingServiceNow": TicketingServiceNowConnection
//   "Tools": ToolConnection
//   "VirtualBox": VirtualBoxConnection
//   "VMRC": VMRCConnection
//   "VMWare": VMWareConnection
//   "VNC": VNCConnection
//   "VPN": VPNConnection
//   "VPNMac": VPNConnectionMac
//   "Web": WebConnection
//   "WebDav": WebDavConnection
//   "WindowsAdminCenter": WindowsAdminCenterConnection
//   "WindowsTerminal": WindowsTerminalConnection
//   "XWindow": XWindowConnection
//   and "HostOTP" (a common field): OTPInfo
#define QV_FIELDS_Connection(X) \
    /* Typing delay and documentation settings */ \
    X(typingDelay,                                     setTypingDelay,                                     "TypingDelay",                                     Int,        _,                             Search) \
    X(confluenceDocumentationUrl,                      setConfluenceDocumentationUrl,                      "ConfluenceDocumentationUrl",                      Text,       _,                             Search | Resolve) \
    X(documentationExternalType,                       setDocumentationExternalType,                       "DocumentationExternalType",                       Enum,       DocumentationExternalType,     0) \
    X(documentationSource,                             setDocumentationSource,                             "DocumentationSource",                             Enum,       ConnectionInheritanceSource,   0) \
    X(documentationTitle,                              setDocumentationTitle,                              "DocumentationTitle",                              Text,       _,                             Search | Resolve) \
    X(documentationType,                               setDocumentationType,                               "DocumentationType",                               Enum,       DocumentationType,             0) \
    X(documentationVariables,                          setDocumentationVariables,                          "DocumentationVariables",                          Enum,       DocumentationVariableSupport,  0) \
    X(showDocumentationTab,                            setShowDocumentationTab,                            "ShowDocumentationTab",                            Enum,       SecurityRoleOverride,          0) \
    /* Session settings kept at the top level */ \
    X(alternateShell,                                  setAlternateShell,                                  "AlternateShell",                                  Text,       _,                             Search | Resolve) \
    X(alwaysAskForResources,                           setAlwaysAskForResources,                           "AlwaysAskForResources",                           Bool,       _,                             0) \
    X(applicationIntegrationMode,                      setApplicationIntegrationMode,                      "ApplicationIntegrationMode",                      Enum,       ApplicationIntegrationMode,    0) \
    X(authentificationLevel,                           setAuthentificationLevel,                           "AuthentificationLevel",                           Enum,       AuthentificationLevel,         0) \
    X(autoReconnection,                                setAutoReconnection,                                "AutoReconnection",                                Bool,       _,                             0) \
    X(commandLine,                                     setCommandLine,                                     "CommandLine",                                     Text,       _,                             Search | Resolve) \
    X(commandLineWaitForApplicationToExit,             setCommandLineWaitForApplicationToExit,             "CommandLineWaitForApplicationToExit",             Bool,       _,                             0) \
    X(commandLineWorkingDirectory,                     setCommandLineWorkingDirectory,                     "CommandLineWorkingDirectory",                     Text,       _,                             Search | Resolve) \
    X(console,                                         setConsole,                                         "Console",                                         Bool,       _,                             0) \
    X(desktopComposition,                              setDesktopComposition,                              "DesktopComposition",                              Bool,       _,                             0) \
    X(disableBitmapCache,                              setDisableBitmapCache,                              "DisableBitmapCache",                              Bool,       _,                             0) \
    X(disableCursorSetting,                            setDisableCursorSetting,                            "DisableCursorSetting",                            Bool,       _,                             0) \
    X(disableFullWindowDrag,                           setDisableFullWindowDrag,                           "DisableFullWindowDrag",                           Bool,       _,                             0) \
    X(disableMenuAnims,                                setDisableMenuAnims,                                "DisableMenuAnims",                                Bool,       _,                             0) \
    X(disableThemes,                                   setDisableThemes,                                   "DisableThemes",                                   Bool,       _,                             0) \
    X(disableWallpaper,                                setDisableWallpaper,                                "DisableWallpaper",                                Bool,       _,                             0) \
    X(displayConnectionBar,                            setDisplayConnectionBar,                            "DisplayConnectionBar",                            Bool,       _,                             0) \
    X(fontSmoothing,                                   setFontSmoothing,                                   "FontSmoothing",                                   Bool,       _,                             0) \
    X(rdpFileName,                                     setRdpFileName,                                     "RDPFileName",                                     Text,       _,                             Search | Resolve) \
    X(rdpScreenHeight,                                 setRdpScreenHeight,                                 "RdpScreenHeight",                                 Int,        _,                             Search) \
    X(rdpScreenWidth,                                  setRdpScreenWidth,                                  "RdpScreenWidth",                                  Int,        _,                             Search) \
    X(screenColor,                                     setScreenColor,                                     "ScreenColor",                                     Enum,       ScreenColor,                   0) \
    X(screenSize,                                      setScreenSize,                                      "ScreenSize",                                      Enum,       ScreenSize,                    0) \
    X(shellWorkingDirectory,                           setShellWorkingDirectory,                           "ShellWorkingDirectory",                           Text,       _,                             Search | Resolve) \
    X(soundHook,                                       setSoundHook,                                       "SoundHook",                                       Enum,       SoundHook,                     0) \
    X(span,                                            setSpan,                                            "Span",                                            Bool,       _,                             0) \
    X(url,                                             setUrl,                                             "Url",                                             Text,       _,                             Search | Resolve) \
    X(usesClipboard,                                   setUsesClipboard,                                   "UsesClipboard",                                   Bool,       _,                             0) \
    X(usesDevices,                                     setUsesDevices,                                     "UsesDevices",                                     Bool,       _,                             0) \
    X(usesHardDrives,                                  setUsesHardDrives,                                  "UsesHardDrives",                                  Bool,       _,                             0) \
    X(usesPrinters,                                    setUsesPrinters,                                    "UsesPrinters",                                    Bool,       _,                             0) \
    X(usesSerialPorts,                                 setUsesSerialPorts,                                 "UsesSerialPorts",                                 Bool,       _,                             0) \
    X(usesSmartDevices,                                setUsesSmartDevices,                                "UsesSmartDevices",                                Bool,       _,                             0) \
    X(webBrowserApplication,                           setWebBrowserApplication,                           "WebBrowserApplication",                           Enum,       WebBrowserApplication,         0) \
    X(webBrowserUrl,                                   setWebBrowserUrl,                                   "WebBrowserUrl",                                   Text,       _,                             Search | Resolve) \
    X(webBrowserUrlMain,                               setWebBrowserUrlMain,                               "WebBrowserUrlMain",                               Text,       _,                             Search | Resolve) \
    /* Display labels and state flags */ \
    X(attachmentCountLabel,                            setAttachmentCountLabel,                            "AttachmentCountLabel",                            Text,       _,                             Search | Resolve) \
    X(connectionMasterSubType,                         setConnectionMasterSubType,                         "ConnectionMasterSubType",                         Text,       _,                             Search) \
    X(customerNumber,                                  setCustomerNumber,                                  "CustomerNumber",                                  Text,       _,                             Search | Resolve) \
    X(details,                                         setDetails,                                         "Details",                                         Text,       _,                             Search | Resolve) \
    X(expirationText,                                  setExpirationText,                                  "ExpirationText",                                  Text,       _,                             Search | Resolve) \
    X(favoriteStatus,                                  setFavoriteStatus,                                  "FavoriteStatus",                                  Enum,       FavoriteStatus,                0) \
    X(handbookCountLabel,                              setHandbookCountLabel,                              "HandbookCountLabel",                              Text,       _,                             Search | Resolve) \
    X(hasContact,                                      setHasContact,                                      "HasContact",                                      Bool,       _,                             0) \
    X(hasEnvironmentVariables,                         setHasEnvironmentVariables,                         "HasEnvironmentVariables",                         Bool,       _,                             0) \
    X(hasPelqVariables,                                setHasPelqVariables,                                "HasPelqVariables",                                Bool,       _,                             0) \
    X(hostIP,                                          setHostIP,                                          "HostIP",                                          Text,       _,                             Search | Resolve) \
    X(ipAddressLabel,                                  setIpAddressLabel,                                  "IPAddressLabel",                                  Text,       _,                             Search | Resolve) \
    X(isBroken,                                        setIsBroken,                                        "IsBroken",                                        Bool,       _,                             0) \
    X(isConnected,                                     setIsConnected,                                     "IsConnected",                                     Bool,       _,                             0) \
    X(isCrossDepartment,                               setIsCrossDepartment,                               "IsCrossDepartment",                               Bool,       _,                             0) \
    X(isExpired,                                       setIsExpired,                                       "IsExpired",                                       Bool,       _,                             0) \
    X(isExpiredAny,                                    setIsExpiredAny,                                    "IsExpiredAny",                                    Bool,       _,                             0) \
    X(isExpiredCreditCard,                             setIsExpiredCreditCard,                             "IsExpiredCreditCard",                             Bool,       _,                             0) \
    X(isExpiredPassport,                               setIsExpiredPassport,                               "IsExpiredPassport",                               Bool,       _,                             0) \
    X(isExpiredPasswordList,                           setIsExpiredPasswordList,                           "IsExpiredPasswordList",                           Bool,       _,                             0) \
    X(isExpiredSoftwareRenewal,                        setIsExpiredSoftwareRenewal,                        "IsExpiredSoftwareRenewal",                        Bool,       _,                             0) \
    X(isExpiredWarranty,                               setIsExpiredWarranty,                               "IsExpiredWarranty",                               Bool,       _,                             0) \
    X(isExpiring,                                      setIsExpiring,                                      "IsExpiring",                                      Bool,       _,                             0) \
    X(isExpiringAny,                                   setIsExpiringAny,                                   "IsExpiringAny",                                   Bool,       _,                             0) \
    X(isExpiringPassport,                              setIsExpiringPassport,                              "IsExpiringPassport",                              Bool,       _,                             0) \
    X(isExpiringPasswordList,                          setIsExpiringPasswordList,                          "IsExpiringPasswordList",                          Bool,       _,                             0) \
    X(isExpiringSoftwareRenewal,                       setIsExpiringSoftwareRenewal,                       "IsExpiringSoftwareRenewal",                       Bool,       _,                             0) \
    X(isExpiringWarranty,                              setIsExpiringWarranty,                              "IsExpiringWarranty",                              Bool,       _,                             0) \
    X(isJump,                                          setIsJump,                                          "IsJump",                                          Bool,       _,                             0) \
    X(isPendingApproval,                               setIsPendingApproval,                               "IsPendingApproval",                               Bool,       _,                             0) \
    X(isTemplate,                                      setIsTemplate,                                      "IsTemplate",                                      Bool,       _,                             0) \
    X(isTemplateGroup,                                 setIsTemplateGroup,                                 "IsTemplateGroup",                                 Bool,       _,                             0) \
    X(isTerminal,                                      setIsTerminal,                                      "IsTerminal",                                      Bool,       _,                             0) \
    X(isVirtualMachineLabel,                           setIsVirtualMachineLabel,                           "IsVirtualMachineLabel",                           Text,       _,                             Search | Resolve) \
    X(modelInformation,                                setModelInformation,                                "ModelInformation",                                Text,       _,                             Search | Resolve) \
    X(nameToString,                                    setNameToString,                                    "NameToString",                                    Text,       _,                             Search | Resolve) \
    X(originalId,                                      setOriginalId,                                      "OriginalId",                                      Text,       _,                             Search) \
    X(osLabel,                                         setOsLabel,                                         "OSLabel",                                         Text,       _,                             Search | Resolve) \
    X(overrideMode,                                    setOverrideMode,                                    "OverrideMode",                                    Enum,       ConnectionSettingOverrideMode, 0) \
    X(overrideModeLabel,                               setOverrideModeLabel,                               "OverrideModeLabel",                               Text,       _,                             Search | Resolve) \
    X(parameter,                                       setParameter,                                       "Parameter",                                       Text,       _,                             Search | Resolve) \
    X(parentGroupName,                                 setParentGroupName,                                 "ParentGroupName",                                 Text,       _,                             Search | Resolve) \
    X(passwordAgoLabel,                                setPasswordAgoLabel,                                "PasswordAgoLabel",                                Text,       _,                             Search | Resolve) \
    X(portLabel,                                       setPortLabel,                                       "PortLabel",                                       Text,       _,                             Search | Resolve) \
    X(remoteAppName,                                   setRemoteAppName,                                   "RemoteAppName",                                   Text,       _,                             Search | Resolve) \
    X(serializedConnectionForVariables,                setSerializedConnectionForVariables,                "SerializedConnectionForVariables",                Text,       _,                             Search | Resolve) \
    X(serialNumberLabel,                               setSerialNumberLabel,                               "SerialNumberLabel",                               Text,       _,                             Search | Resolve) \
    X(serverFeatureRoleLabel,                          setServerFeatureRoleLabel,                          "ServerFeatureRoleLabel",                          Text,       _,                             Search | Resolve) \
    X(statusText,                                      setStatusText,                                      "StatusText",                                      Text,       _,                             Search | Resolve) \
    X(templateSourceText,                              setTemplateSourceText,                              "TemplateSourceText",                              Text,       _,                             Search | Resolve) \
    X(todoOpenCountLabel,                              setTodoOpenCountLabel,                              "TodoOpenCountLabel",                              Text,       _,                             Search | Resolve) \
    /* Main common settings */ \
    X(allowPasswordVariable,                           setAllowPasswordVariable,                           "AllowPasswordVariable",                           Bool,       _,                             0) \
    X(alternalteHostVPNBefore,                         setAlternalteHostVPNBefore,                         "AlternalteHostVPNBefore",                         Bool,       _,                             0) \
    X(alternateHostAllowCustomHost,                    setAlternateHostAllowCustomHost,                    "AlternateHostAllowCustomHost",                    Bool,       _,                             0) \
    X(alternateHostList,                               setAlternateHostList,                               "AlternateHostList",                               TextList,   _,                             Search) \
    X(alternateHostMode,                               setAlternateHostMode,                               "AlternateHostMode",                               Enum,       AlternateHostMode,             0) \
    X(alternateHosts,                                  setAlternateHosts,                                  "AlternateHosts",                                  Text,       _,                             Search | Resolve) \
    X(alternateHostsResolved,                          setAlternateHostsResolved,                          "AlternateHostsResolved",                          Text,       _,                             Search | Resolve) \
    X(appVersion,                                      setAppVersion,                                      "AppVersion",                                      Text,       _,                             Search | Resolve) \
    X(automaticallyClose,                              setAutomaticallyClose,                              "AutomaticallyClose",                              Bool,       _,                             0) \
    X(automaticallyCloseInterval,                      setAutomaticallyCloseInterval,                      "AutomaticallyCloseInterval",                      Real,       _,                             Search) \
    X(children,                                        setChildren,                                        "Children",                                        RecordList, Connection,                    Resolve) \
    X(childrenCount,                                   setChildrenCount,                                   "ChildrenCount",                                   Int,        _,                             Search) \
    X(clearTextPassword,                               setClearTextPassword,                               "ClearTextPassword",                               Text,       _,                             Search | Secret | Resolve) \
    X(clearTextPrivateKeyData,                         setClearTextPrivateKeyData,                         "ClearTextPrivateKeyData",                         Text,       _,                             Search | Secret | Resolve) \
    X(color,                                           setColor,                                           "Color",                                           Text,       _,                             Search | Resolve) \
    X(colorMode,                                       setColorMode,                                       "ColorMode",                                       Enum,       ColorMode,                     0) \
    X(connectionStringConnectionID,                    setConnectionStringConnectionID,                    "ConnectionStringConnectionID",                    Text,       _,                             Search) \
    X(connectionStringMode,                            setConnectionStringMode,                            "ConnectionStringMode",                            Enum,       ConnectionStringMode,          0) \
    X(connectionSubType,                               setConnectionSubType,                               "ConnectionSubType",                               Text,       _,                             Search | Resolve) \
    X(connectionType,                                  setConnectionType,                                  "ConnectionType",                                  Enum,       ConnectionType,                0) \
    X(connectUsingDashboardOnDoubleClick,              setConnectUsingDashboardOnDoubleClick,              "ConnectUsingDashboardOnDoubleClick",              Enum,       DefaultBoolean,                0) \
    X(contentType,                                     setContentType,                                     "ContentType",                                     Enum,       VaultContentType,              0) \
    X(createdBy,                                       setCreatedBy,                                       "CreatedBy",                                       Text,       _,                             Search | Resolve) \
    X(creationDateTime,                                setCreationDateTime,                                "CreationDateTime",                                DateTime,   _,                             Search) \
    X(creationDateTimeString,                          setCreationDateTimeString,                          "CreationDateTimeString",                          Text,       _,                             Search | Resolve) \
    X(creationSource,                                  setCreationSource,                                  "CreationSource",                                  Text,       _,                             Search | Resolve) \
    X(credentialConnectionGroup,                       setCredentialConnectionGroup,                       "CredentialConnectionGroup",                       Text,       _,                             Search | Resolve) \
    X(credentialConnectionID,                          setCredentialConnectionID,                          "CredentialConnectionID",                          Text,       _,                             Search) \
    X(credentialConnectionSavedPath,                   setCredentialConnectionSavedPath,                   "CredentialConnectionSavedPath",                   Text,       _,                             Search | Resolve) \
    X(credentialDynamicDescription,                    setCredentialDynamicDescription,                    "CredentialDynamicDescription",                    Text,       _,                             Search | Resolve) \
    X(credentialDynamicValue,                          setCredentialDynamicValue,                          "CredentialDynamicValue",                          Text,       _,                             Search | Resolve) \
    X(credentialInheritedMode,                         setCredentialInheritedMode,                         "CredentialInheritedMode",                         Enum,       CredentialInheritedMode,       0) \
    X(credentialPrivateVaultSearchString,              setCredentialPrivateVaultSearchString,              "CredentialPrivateVaultSearchString",              Text,       _,                             Search | Resolve) \
    X(credentialRepositoryID,                          setCredentialRepositoryID,                          "CredentialRepositoryID",                          Text,       _,                             Search | Resolve) \
    X(credentialSocialLoginProvider,                   setCredentialSocialLoginProvider,                   "CredentialSocialLoginProvider",                   Enum,       SocialLoginProvider,           0) \
    X(credentialSocialLoginWebsiteConnectionID,        setCredentialSocialLoginWebsiteConnectionID,        "CredentialSocialLoginWebsiteConnectionID",        Text,       _,                             Search | Resolve) \
    X(customDnsServer,                                 setCustomDnsServer,                                 "CustomDnsServer",                                 Text,       _,                             Search | Resolve) \
    X(customImageID,                                   setCustomImageID,                                   "CustomImageID",                                   Text,       _,                             Search) \
    X(customPort,                                      setCustomPort,                                      "CustomPort",                                      Text,       _,                             Search | Resolve) \
    X(customStatus,                                    setCustomStatus,                                    "CustomStatus",                                    Text,       _,                             Search | Resolve) \
    X(cyberarkPreferredComponent,                      setCyberarkPreferredComponent,                      "CyberarkPreferredComponent",                      Text,       _,                             Search | Resolve) \
    X(data,                                            setData,                                            "Data",                                            Text,       _,                             Search | Resolve) \
    X(dataFileName,                                    setDataFileName,                                    "DataFileName",                                    Text,       _,                             Search | Resolve) \
    X(dataSourceID,                                    setDataSourceID,                                    "DataSourceID",                                    Text,       _,                             Search) \
    X(description,                                     setDescription,                                     "Description",                                     Text,       _,                             Search | Resolve) \
    X(descriptionMode,                                 setDescriptionMode,                                 "DescriptionMode",                                 Enum,       DescriptionMode,               0) \
    X(descriptionRtf,                                  setDescriptionRtf,                                  "DescriptionRtf",                                  Text,       _,                             Search | Resolve) \
    X(descriptionUrl,                                  setDescriptionUrl,                                  "DescriptionUrl",                                  Text,       _,                             Search | Resolve) \
    X(disableSpecificSettingsApplyCredentialsOnMain,   setDisableSpecificSettingsApplyCredentialsOnMain,   "DisableSpecificSettingsApplyCredentialsOnMain",   Bool,       _,                             0) \
    X(disableUserSpecificSettings,                     setDisableUserSpecificSettings,                     "DisableUserSpecificSettings",                     Bool,       _,                             0) \
    X(displayMode,                                     setDisplayMode,                                     "DisplayMode",                                     Enum,       ConnectionDisplayMode,         0) \
    X(displayMonitor,                                  setDisplayMonitor,                                  "DisplayMonitor",                                  Enum,       DisplayMonitor,                0) \
    X(displayVirtualDesktop,                           setDisplayVirtualDesktop,                           "DisplayVirtualDesktop",                           Enum,       DisplayVirtualDesktop,         0) \
    X(documentAllowExport,                             setDocumentAllowExport,                             "DocumentAllowExport",                             Bool,       _,                             0) \
    X(documentDataMode,                                setDocumentDataMode,                                "DocumentDataMode",                                Enum,       DocumentDataMode,              0) \
    X(documentLinkConnectionID,                        setDocumentLinkConnectionID,                        "DocumentLinkConnectionID",                        Text,       _,                             Search) \
    X(documentSize,                                    setDocumentSize,                                    "DocumentSize",                                    Int,        _,                             Search) \
    X(domainHostOverride,                              setDomainHostOverride,                              "DomainHostOverride",                              Bool,       _,                             0) \
    X(domainOverrideType,                              setDomainOverrideType,                              "DomainOverrideType",                              Enum,       DomainOverrideType,            0) \
    X(dynamicPort,                                     setDynamicPort,                                     "DynamicPort",                                     Int,        _,                             Search) \
    X(embeddedData,                                    setEmbeddedData,                                    "EmbeddedData",                                    Any,        _,                             0) \
    X(encrypt,                                         setEncrypt,                                         "Encrypt",                                         Bool,       _,                             0) \
    X(excludeFromNotifications,                        setExcludeFromNotifications,                        "ExcludeFromNotifications",                        Bool,       _,                             0) \
    X(exludeFromOpenedSession,                         setExludeFromOpenedSession,                         "ExludeFromOpenedSession",                         Bool,       _,                             0) \
    X(expirationNotificationDelay,                     setExpirationNotificationDelay,                     "ExpirationNotificationDelay",                     Enum,       ExpirationNotificationDelay,   0) \
    X(expirationNotificationDelayValue,                setExpirationNotificationDelayValue,                "ExpirationNotificationDelayValue",                Int,        _,                             Search) \
    X(favoritePath,                                    setFavoritePath,                                    "FavoritePath",                                    Text,       _,                             Search | Resolve) \
    X(foreColor,                                       setForeColor,                                       "ForeColor",                                       Text,       _,                             Search | Resolve) \
    X(foreColorStyle,                                  setForeColorStyle,                                  "ForeColorStyle",                                  Enum,       ConnectionForeColorStyle,      0) \
    X(goOfflineOnConnect,                              setGoOfflineOnConnect,                              "GoOfflineOnConnect",                              Bool,       _,                             0) \
    X(group,                                           setGroup,                                           "Group",                                           Text,       _,                             Search | Resolve) \
    X(groupCredentialPrompt,                           setGroupCredentialPrompt,                           "GroupCredentialPrompt",                           Text,       _,                             Search | Resolve) \
    X(groupMain,                                       setGroupMain,                                       "GroupMain",                                       Text,       _,                             Search | Resolve) \
    X(groups,                                          setGroups,                                          "Groups",                                          TextList,   _,                             Search) \
    X(groupTab,                                        setGroupTab,                                        "GroupTab",                                        Text,       _,                             Search | Resolve) \
    X(hasAttachedDocument,                             setHasAttachedDocument,                             "HasAttachedDocument",                             Bool,       _,                             0) \
    X(hasAzureResourceInfo,                            setHasAzureResourceInfo,                            "HasAzureResourceInfo",                            Bool,       _,                             0) \
    X(hasChildrenLegacy,                               setHasChildrenLegacy,                               "HasChildrenLegacy",                               Bool,       _,                             0) \
    X(hasImage,                                        setHasImage,                                        "HasImage",                                        Bool,       _,                             0) \
    X(hasLinkedImage,                                  setHasLinkedImage,                                  "HasLinkedImage",                                  Bool,       _,                             0) \
    X(hasSecurityQuestions,                            setHasSecurityQuestions,                            "HasSecurityQuestions",                            Bool,       _,                             0) \
    X(host,                                            setHost,                                            "Host",                                            Text,       _,                             Search | Resolve) \
    X(hostConnectionID,                                setHostConnectionID,                                "HostConnectionID",                                Text,       _,                             Search) \
    X(hostConnectionSavedPath,                         setHostConnectionSavedPath,                         "HostConnectionSavedPath",                         Text,       _,                             Search | Resolve) \
    X(hostDomain,                                      setHostDomain,                                      "HostDomain",                                      Text,       _,                             Search | Resolve) \
    X(hostDomainValue,                                 setHostDomainValue,                                 "HostDomainValue",                                 Text,       _,                             Search | Resolve) \
    X(hostExtended,                                    setHostExtended,                                    "HostExtended",                                    Text,       _,                             Search | Resolve) \
    X(hostFull,                                        setHostFull,                                        "HostFull",                                        Text,       _,                             Search | Resolve) \
    X(hostHasPromptForCredentials,                     setHostHasPromptForCredentials,                     "HostHasPromptForCredentials",                     Bool,       _,                             0) \
    X(hostNetworkInterfaceMac,                         setHostNetworkInterfaceMac,                         "HostNetworkInterfaceMac",                         Text,       _,                             Search | Resolve) \
    X(hostOTP,                                         setHostOTP,                                         "HostOTP",                                         Record,     OTPInfo,                       Resolve) \
    X(hostPassword,                                    setHostPassword,                                    "HostPassword",                                    Text,       _,                             Search | Secret | Resolve) \
    X(hostPort,                                        setHostPort,                                        "HostPort",                                        Int,        _,                             Search) \
    X(hostSourceMode,                                  setHostSourceMode,                                  "HostSourceMode",                                  Enum,       HostSourceMode,                0) \
    X(hostUrl,                                         setHostUrl,                                         "HostUrl",                                         Text,       _,                             Search | Resolve) \
    X(hostUrlMain,                                     setHostUrlMain,                                     "HostUrlMain",                                     Text,       _,                             Search | Resolve) \
    X(hostUserName,                                    setHostUserName,                                    "HostUserName",                                    Text,       _,                             Search | Resolve) \
    X(hostUserNameValue,                               setHostUserNameValue,                               "HostUserNameValue",                               Text,       _,                             Search | Resolve) \
    X(hostWithPort,                                    setHostWithPort,                                    "HostWithPort",                                    Text,       _,                             Search | Resolve) \
    X(iconCacheDomain,                                 setIconCacheDomain,                                 "IconCacheDomain",                                 Text,       _,                             Search | Resolve) \
    X(id,                                              setId,                                              "ID",                                              Text,       _,                             Search) \
    X(idString,                                        setIdString,                                        "IDString",                                        Text,       _,                             Search | Resolve) \
    X(image,                                           setImage,                                           "Image",                                           Any,        _,                             0) \
    X(imageMD5,                                        setImageMD5,                                        "ImageMD5",                                        Text,       _,                             Search | Resolve) \
    X(imageName,                                       setImageName,                                       "ImageName",                                       Text,       _,                             Search | Resolve) \
    X(importSource,                                    setImportSource,                                    "ImportSource",                                    Text,       _,                             Search | Resolve) \
    X(includeInFavorite,                               setIncludeInFavorite,                               "IncludeInFavorite",                               Bool,       _,                             0) \
    X(instanceID,                                      setInstanceID,                                      "InstanceID",                                      Int,        _,                             Search) \
    X(intelligentCacheAction,                          setIntelligentCacheAction,                          "IntelligentCacheAction",                          Enum,       IntelligentCacheAction,        0) \
    X(isChildLegacy,                                   setIsChildLegacy,                                   "IsChildLegacy",                                   Bool,       _,                             0) \
    X(isDuplicate,                                     setIsDuplicate,                                     "IsDuplicate",                                     Bool,       _,                             0) \
    X(isExternalRepository,                            setIsExternalRepository,                            "IsExternalRepository",                            Bool,       _,                             0) \
    X(isFavorite,                                      setIsFavorite,                                      "IsFavorite",                                      Bool,       _,                             0) \
    X(isGlobal,                                        setIsGlobal,                                        "IsGlobal",                                        Bool,       _,                             0) \
    X(isMruFavoritePayload,                            setIsMruFavoritePayload,                            "IsMruFavoritePayload",                            Bool,       _,                             0) \
    X(isPrepared,                                      setIsPrepared,                                      "IsPrepared",                                      Bool,       _,                             0) \
    X(isPrivate,                                       setIsPrivate,                                       "IsPrivate",                                       Bool,       _,                             0) \
    X(isQuickConnect,                                  setIsQuickConnect,                                  "IsQuickConnect",                                  Bool,       _,                             0) \
    X(isNew,                                           setIsNew,                                           "IsNew",                                           Bool,       _,                             0) \
    X(isNewAndNotDuplicate,                            setIsNewAndNotDuplicate,                            "IsNewAndNotDuplicate",                            Bool,       _,                             0) \
    X(isReadOnly,                                      setIsReadOnly,                                      "IsReadOnly",                                      Bool,       _,                             0) \
    X(isRepositoryIDSet,                               setIsRepositoryIDSet,                               "IsRepositoryIDSet",                               Bool,       _,                             0) \
    X(isShortcut,                                      setIsShortcut,                                      "IsShortcut",                                      Bool,       _,                             0) \
    X(isShortcutRoot,                                  setIsShortcutRoot,                                  "IsShortcutRoot",                                  Bool,       _,                             0) \
    X(isSubConnection,                                 setIsSubConnection,                                 "IsSubConnection",                                 Bool,       _,                             0) \
    X(keyboardHook,                                    setKeyboardHook,                                    "KeyboardHook",                                    Enum,       KeyboardHook,                  0) \
    X(linkedHostCredentialsHostConnectionID,           setLinkedHostCredentialsHostConnectionID,           "LinkedHostCredentialsHostConnectionID",           Text,       _,                             Search | Resolve) \
    X(linkedHostCredentialsHostCredentialConnectionID, setLinkedHostCredentialsHostCredentialConnectionID, "LinkedHostCredentialsHostCredentialConnectionID", Text,       _,                             Search | Resolve) \
    X(localTemplate,                                   setLocalTemplate,                                   "LocalTemplate",                                   Bool,       _,                             0) \
    X(name,                                            setName,                                            "Name",                                            Text,       _,                             Search | Resolve) \
    X(offlineAction,                                   setOfflineAction,                                   "OfflineAction",                                   Enum,       OfflineAction,                 0) \
    X(offlineOriginalData,                             setOfflineOriginalData,                             "OfflineOriginalData",                             Text,       _,                             Search | Resolve) \
    X(oldPassword,                                     setOldPassword,                                     "OldPassword",                                     Text,       _,                             Search | Secret | Resolve) \
    X(openEmbedded,                                    setOpenEmbedded,                                    "OpenEmbedded",                                    Bool,       _,                             0) \
    X(pamCredentialID,                                 setPamCredentialID,                                 "PamCredentialID",                                 Text,       _,                             Search) \
    X(pamCredentialName,                               setPamCredentialName,                               "PamCredentialName",                               Text,       _,                             Search | Resolve) \
    X(pamCredentialVaultID,                            setPamCredentialVaultID,                            "PamCredentialVaultID",                            Text,       _,                             Search) \
    X(parentID,                                        setParentID,                                        "ParentID",                                        Text,       _,                             Search) \
    X(permissionChanged,                               setPermissionChanged,                               "PermissionChanged",                               Bool,       _,                             0) \
    X(personalConnectionID,                            setPersonalConnectionID,                            "PersonalConnectionID",                            Text,       _,                             Search) \
    X(pinEmbeddedMode,                                 setPinEmbeddedMode,                                 "PinEmbeddedMode",                                 Enum,       DisconnectAction,              0) \
    X(pingConnectionMethod,                            setPingConnectionMethod,                            "PingConnectionMethod",                            Enum,       PingConnectionMethod,          0) \
    X(pingConnectionMode,                              setPingConnectionMode,                              "PingConnectionMode",                              Enum,       PingConnectionMode,            0) \
    X(pingConnectionScanPort,                          setPingConnectionScanPort,                          "PingConnectionScanPort",                          Int,        _,                             Search) \
    X(privateKeyConnectionID,                          setPrivateKeyConnectionID,                          "PrivateKeyConnectionID",                          Text,       _,                             Search) \
    X(privateKeyDynamicDescription,                    setPrivateKeyDynamicDescription,                    "PrivateKeyDynamicDescription",                    Text,       _,                             Search | Resolve) \
    X(privateKeyDynamicValue,                          setPrivateKeyDynamicValue,                          "PrivateKeyDynamicValue",                          Text,       _,                             Search | Resolve) \
    X(privateKeyRepositoryID,                          setPrivateKeyRepositoryID,                          "PrivateKeyRepositoryID",                          Text,       _,                             Search | Resolve) \
    X(privateKeySearchString,                          setPrivateKeySearchString,                          "PrivateKeySearchString",                          Text,       _,                             Search | Resolve) \
    X(promptCredentials,                               setPromptCredentials,                               "PromptCredentials",                               Bool,       _,                             0) \
    X(quickConnectTemplate,                            setQuickConnectTemplate,                            "QuickConnectTemplate",                            Bool,       _,                             0) \
    X(reconnectMode,                                   setReconnectMode,                                   "ReconnectMode",                                   Enum,       ReconnectMode,                 0) \
    X(repositoryID,                                    setRepositoryID,                                    "RepositoryID",                                    Text,       _,                             Search) \
    X(riskyEvents,                                     setRiskyEvents,                                     "RiskyEvents",                                     Enum,       RiskyEvents,                   0) \
    X(rootType,                                        setRootType,                                        "RootType",                                        Enum,       ConnectionRootType,            0) \
    X(sealState,                                       setSealState,                                       "SealState",                                       Enum,       SealState,                     0) \
    X(serializationMode,                               setSerializationMode,                               "SerializationMode",                               Enum,       SerializationMode,             0) \
    X(sharedTemplate,                                  setSharedTemplate,                                  "SharedTemplate",                                  Bool,       _,                             0) \
    X(showInTrayIcon,                                  setShowInTrayIcon,                                  "ShowInTrayIcon",                                  Bool,       _,                             0) \
    X(sortPriority,                                    setSortPriority,                                    "SortPriority",                                    Int,        _,                             Search) \
    X(status,                                          setStatus,                                          "Status",                                          Text,       _,                             Search) \
    X(statusLockedBy,                                  setStatusLockedBy,                                  "StatusLockedBy",                                  Text,       _,                             Search | Resolve) \
    X(statusMessage,                                   setStatusMessage,                                   "StatusMessage",                                   Text,       _,                             Search | Resolve) \
    X(subMode,                                         setSubMode,                                         "SubMode",                                         Int,        _,                             Search) \
    X(switchDataSourceID,                              setSwitchDataSourceID,                              "SwitchDataSourceID",                              Text,       _,                             Search) \
    X(switchDataSourceName,                            setSwitchDataSourceName,                            "SwitchDataSourceName",                            Text,       _,                             Search | Resolve) \
    X(switchRepositoryFolder,                          setSwitchRepositoryFolder,                          "SwitchRepositoryFolder",                          Text,       _,                             Search | Resolve) \
    X(switchRepositoryID,                              setSwitchRepositoryID,                              "SwitchRepositoryID",                              Text,       _,                             Search) \
    X(switchRepositoryName,                            setSwitchRepositoryName,                            "SwitchRepositoryName",                            Text,       _,                             Search | Resolve) \
    X(syncedDestination,                               setSyncedDestination,                               "SyncedDestination",                               Text,       _,                             Search | Resolve) \
    X(synchronizedItemID,                              setSynchronizedItemID,                              "SynchronizedItemID",                              Text,       _,                             Search) \
    X(tabGroupMode,                                    setTabGroupMode,                                    "TabGroupMode",                                    Enum,       TabGroupMode,                  0) \
    X(tabTitle,                                        setTabTitle,                                        "TabTitle",                                        Text,       _,                             Search | Resolve) \
    X(tag,                                             setTag,                                             "Tag",                                             Any,        _,                             Search) \
    X(templateGroup,                                   setTemplateGroup,                                   "TemplateGroup",                                   RecordList, Connection,                    Resolve) \
    X(templateGroupData,                               setTemplateGroupData,                               "TemplateGroupData",                               Any,        _,                             0) \
    X(templateName,                                    setTemplateName,                                    "TemplateName",                                    Text,       _,                             Search | Resolve) \
    X(templateSearchPath,                              setTemplateSearchPath,                              "TemplateSearchPath",                              Text,       _,                             Search | Resolve) \
    X(templateSearchPathMode,                          setTemplateSearchPathMode,                          "TemplateSearchPathMode",                          Enum,       TemplateSearchPathMode,        0) \
    X(templateSourceID,                                setTemplateSourceID,                                "TemplateSourceID",                                Text,       _,                             Search) \
    X(undocked,                                        setUndocked,                                        "Undocked",                                        Bool,       _,                             0) \
    X(undockMaximized,                                 setUndockMaximized,                                 "UndockMaximized",                                 Enum,       DefaultBoolean,                0) \
    X(undockMode,                                      setUndockMode,                                      "UndockMode",                                      Enum,       UndockMode,                    0) \
    X(updateDateTime,                                  setUpdateDateTime,                                  "UpdateDateTime",                                  DateTime,   _,                             Search) \
    X(updateDateTimeString,                            setUpdateDateTimeString,                            "UpdateDateTimeString",                            Text,       _,                             Search | Resolve) \
    X(updatedBy,                                       setUpdatedBy,                                       "UpdatedBy",                                       Text,       _,                             Search | Resolve) \
    X(userNameFormat,                                  setUserNameFormat,                                  "UserNameFormat",                                  Enum,       ConnectionUserNameFormat,      0) \
    X(userVaultMigrationID,                            setUserVaultMigrationID,                            "UserVaultMigrationID",                            Text,       _,                             Search) \
    X(visibility,                                      setVisibility,                                      "Visibility",                                      Enum,       DefaultBoolean,                0) \
    X(wakeOnLANBroadcastIPAddress,                     setWakeOnLANBroadcastIPAddress,                     "WakeOnLANBroadcastIPAddress",                     Text,       _,                             Search | Resolve) \
    X(wakeOnLANPort,                                   setWakeOnLANPort,                                   "WakeOnLANPort",                                   Int,        _,                             Search) \
    X(webView2RunningCachePath,                        setWebView2RunningCachePath,                        "WebView2RunningCachePath",                        Text,       _,                             Search | Resolve) \
    X(webView2RunningProfileName,                      setWebView2RunningProfileName,                      "WebView2RunningProfileName",                      Text,       _,                             Search | Resolve) \
    /* VPN and VNC settings kept at the top level */ \
    X(useVPN,                                          setUseVPN,                                          "UseVPN",                                          Bool,       _,                             0) \
    X(vncOptions,                                      setVncOptions,                                      "VNCOptions",                                      Text,       _,                             Search | Resolve) \
    X(vncUrl,                                          setVncUrl,                                          "VNCUrl",                                          Text,       _,                             Search | Resolve) \
    X(vpnDomain,                                       setVpnDomain,                                       "VPNDomain",                                       Text,       _,                             Search | Resolve) \
    X(vpnName,                                         setVpnName,                                         "VPNName",                                         Text,       _,                             Search | Resolve) \
    X(vpnSafePassword,                                 setVpnSafePassword,                                 "VPNSafePassword",                                 Text,       _,                             Search | Secret | Resolve) \
    X(vpnUserName,                                     setVpnUserName,                                     "VPNUserName",                                     Text,       _,                             Search | Resolve) \
    /* Sub-record slots (kept as JSON until their record types exist) */ \
    X(internal,                                        setInternal,                                        "Internal",                                        Record,     InternalConnection,            Resolve) \
    X(activeDirectoryConsole,                          setActiveDirectoryConsole,                          "ActiveDirectoryConsole",                          Record,     ActiveDirectoryConsoleConnection, Resolve) \
    X(addOn,                                           setAddOn,                                           "AddOn",                                           Record,     AddOnConnection,               Resolve) \
    X(agent,                                           setAgent,                                           "Agent",                                           Record,     AgentConnection,               Resolve) \
    X(ai,                                              setAi,                                              "AI",                                              Record,     AIConnection,                  Resolve) \
    X(alternate,                                       setAlternate,                                       "Alternate",                                       Record,     AlternateConnection,           Resolve) \
    X(appleRemoteManagement,                           setAppleRemoteManagement,                           "AppleRemoteManagement",                           Record,     AppleRemoteManagementConnection, Resolve) \
    X(autofill,                                        setAutofill,                                        "Autofill",                                        Record,     AutofillConnection,            Resolve) \
    X(aws,                                             setAws,                                             "Aws",                                             Record,     AwsConnection,                 Resolve) \
    X(awsIam,                                          setAwsIam,                                          "AwsIam",                                          Record,     AwsIamConnection,              Resolve) \
    X(azureBastion,                                    setAzureBastion,                                    "AzureBastion",                                    Record,     AzureBastionConnection,        Resolve) \
    X(azurePIM,                                        setAzurePIM,                                        "AzurePIM",                                        Record,     AzurePIMConnection,            Resolve) \
    X(azureStorage,                                    setAzureStorage,                                    "AzureStorage",                                    Record,     AzureStorageConnection,        Resolve) \
    X(beyondTrustPasswordSafeConsole,                  setBeyondTrustPasswordSafeConsole,                  "BeyondTrustPasswordSafeConsole",                  Record,     BeyondTrustPasswordSafeConsoleConnection, Resolve) \
    X(citrix,                                          setCitrix,                                          "Citrix",                                          Record,     CitrixConnection,              Resolve) \
    X(cloudBerryRemoteAssistant,                       setCloudBerryRemoteAssistant,                       "CloudBerryRemoteAssistant",                       Record,     CloudBerryRemoteAssistantConnection, Resolve) \
    X(cmd,                                             setCmd,                                             "Cmd",                                             Record,     CmdConnection,                 Resolve) \
    X(controlR,                                        setControlR,                                        "ControlR",                                        Record,     ControlRConnection,            Resolve) \
    X(credentials,                                     setCredentials,                                     "Credentials",                                     Record,     CredentialsConnection,         Resolve) \
    X(customer,                                        setCustomer,                                        "Customer",                                        Record,     CustomerConnection,            Resolve) \
    X(customImage,                                     setCustomImage,                                     "CustomImage",                                     Record,     CustomImageConnection,         Resolve) \
    X(cyberArkAccount,                                 setCyberArkAccount,                                 "CyberArkAccount",                                 Record,     CyberArkAccountConnection,     Resolve) \
    X(cyberArkDashboard,                               setCyberArkDashboard,                               "CyberArkDashboard",                               Record,     CyberArkDashboardConnection,   Resolve) \
    X(cyberArkPrivilegeCloud,                          setCyberArkPrivilegeCloud,                          "CyberArkPrivilegeCloud",                          Record,     CyberArkPrivilegeCloudConnection, Resolve) \
    X(cyberArkPSM,                                     setCyberArkPSM,                                     "CyberArkPSM",                                     Record,     CyberArkPSMConnection,         Resolve) \
    X(dameware,                                        setDameware,                                        "Dameware",                                        Record,     DamewareConnection,            Resolve) \
    X(dataEntry,                                       setDataEntry,                                       "DataEntry",                                       Record,     DataEntryConnection,           Resolve) \
    X(dataReport,                                      setDataReport,                                      "DataReport",                                      Record,     DataReportConnection,          Resolve) \
    X(dcv,                                             setDcv,                                             "DCV",                                             Record,     DCVConnection,                 Resolve) \
    X(delineaSecretServerProxy,                        setDelineaSecretServerProxy,                        "DelineaSecretServerProxy",                        Record,     DelineaSecretServerProxyConnection, Resolve) \
    X(dellRemoteAccessController,                      setDellRemoteAccessController,                      "DellRemoteAccessController",                      Record,     DellRemoteAccessControllerConnection, Resolve) \
    X(deskRoll,                                        setDeskRoll,                                        "DeskRoll",                                        Record,     DeskRollConnection,            Resolve) \
    X(quenduvarGateway,                                setQuenduvarGateway,                                "QuenduvarGateway",                                Record,     QuenduvarGatewayConnection,    Resolve) \
    X(quenduvarGatewayTunnel,                          setQuenduvarGatewayTunnel,                          "QuenduvarGatewayTunnel",                          Record,     QuenduvarGatewayTunnelConnection, Resolve) \
    X(dnsDashboard,                                    setDnsDashboard,                                    "DnsDashboard",                                    Record,     DnsDashboardConnection,        Resolve) \
    X(dockerManagement,                                setDockerManagement,                                "DockerManagement",                                Record,     DockerManagementConnection,    Resolve) \
    X(document,                                        setDocument,                                        "Document",                                        Record,     DocumentConnection,            Resolve) \
    X(dropBox,                                         setDropBox,                                         "DropBox",                                         Record,     DropBoxConnection,             Resolve) \
    X(ostrelPamDashboard,                              setOstrelPamDashboard,                              "OstrelPamDashboard",                              Record,    OSTRELPamDashboardConnection,  Resolve) \
    X(entraIDConsole,                                  setEntraIDConsole,                                  "EntraIDConsole",                                  Record,     EntraIDConsoleConnection,      Resolve) \
    X(events,                                          setEvents,                                          "Events",                                          Record,     ConnectionEvents,              Resolve) \
    X(fileExplorer,                                    setFileExplorer,                                    "FileExplorer",                                    Record,     FileExplorerConnection,        Resolve) \
    X(ftp,                                             setFtp,                                             "Ftp",                                             Record,     FtpConnection,                 Resolve) \
    X(getScreen,                                       setGetScreen,                                       "GetScreen",                                       Record,     GetScreenConnection,           Resolve) \
    X(googleWorkspace,                                 setGoogleWorkspace,                                 "GoogleWorkspace",                                 Record,     GoogleWorkspaceConnection,     Resolve) \
    X(groupDetails,                                    setGroupDetails,                                    "GroupDetails",                                    Record,     GroupConnection,               Resolve) \
    X(hostDetails,                                     setHostDetails,                                     "HostDetails",                                     Record,     HostConnection,                Resolve) \
    X(hostListDetails,                                 setHostListDetails,                                 "HostListDetails",                                 Record,     HostListConnection,            Resolve) \
    X(hpIntegratedLightsOut,                           setHpIntegratedLightsOut,                           "HPIntegratedLightsOut",                           Record,     HPIntegratedLightsOutConnection, Resolve) \
    X(varnex,                                          setVarnex,                                          "Varnex",                                          Record,     VarnexConnection,              Resolve) \
    X(hyperV,                                          setHyperV,                                          "HyperV",                                          Record,     HyperVConnection,              Resolve) \
    X(iDrac,                                           setIDrac,                                           "IDrac",                                           Record,     IDracConnection,               Resolve) \
    X(ilo,                                             setIlo,                                             "ILO",                                             Record,     ILOConnection,                 Resolve) \
    X(intel,                                           setIntel,                                           "Intel",                                           Record,     IntelConnection,               Resolve) \
    X(inventoryReport,                                 setInventoryReport,                                 "InventoryReport",                                 Record,     InventoryReportConnection,     Resolve) \
    X(iTerm,                                           setITerm,                                           "ITerm",                                           Record,     ITermConnection,               Resolve) \
    X(jump,                                            setJump,                                            "Jump",                                            Record,     JumpConnection,                Resolve) \
    X(jumpCommand,                                     setJumpCommand,                                     "JumpCommand",                                     Record,     JumpCommand,                   Resolve) \
    X(jumpDesktop,                                     setJumpDesktop,                                     "JumpDesktop",                                     Record,     JumpDesktopConnection,         Resolve) \
    X(logMeIn,                                         setLogMeIn,                                         "LogMeIn",                                         Record,     LogMeInConnection,             Resolve) \
    X(metaInformation,                                 setMetaInformation,                                 "MetaInformation",                                 Record,     ConnectionMetaInformation,     Resolve) \
    X(msSQLServerConsole,                              setMsSQLServerConsole,                              "MsSQLServerConsole",                              Record,     MsSQLServerConsoleConnection,  Resolve) \
    X(otp,                                             setOtp,                                             "OTP",                                             Record,     ConnectionOTP,                 Resolve) \
    X(pam,                                             setPam,                                             "PAM",                                             Record,    PamConnection,                 Resolve) \
    X(pamProvider,                                     setPamProvider,                                     "PAMProvider",                                     Record,    PamProviderConnection,         Resolve) \
    X(pamScriptConfiguration,                          setPamScriptConfiguration,                          "PAMScriptConfiguration",                          Record,    PamScriptConfiguration,        Resolve) \
    X(playList,                                        setPlayList,                                        "PlayList",                                        Record,     PlayListConnection,            Resolve) \
    X(powerShell,                                      setPowerShell,                                      "PowerShell",                                      Record,     PowerShellConnection,          Resolve) \
    X(powerShellUniversal,                             setPowerShellUniversal,                             "PowerShellUniversal",                             Record,     PowerShellUniversalConnection, Resolve) \
    X(proxmox,                                         setProxmox,                                         "Proxmox",                                         Record,     ProxmoxConnection,             Resolve) \
    X(proxyTunnel,                                     setProxyTunnel,                                     "ProxyTunnel",                                     Record,     ProxyTunnelConnection,         Resolve) \
    X(proxyTunnelMac,                                  setProxyTunnelMac,                                  "ProxyTunnelMac",                                  Record,     ProxyTunnelConnectionMac,      Resolve) \
    X(putty,                                           setPutty,                                           "Putty",                                           Record,     PuttyConnection,               Resolve) \
    X(radmin,                                          setRadmin,                                          "Radmin",                                          Record,     RadminConnection,              Resolve) \
    X(rdGateway,                                       setRdGateway,                                       "RDGateway",                                       Record,     RDGatewayConnection,           Resolve) \
    X(rdp,                                             setRdp,                                             "RDP",                                             Record,     RDPConnection,                 Resolve) \
    X(recording,                                       setRecording,                                       "Recording",                                       Record,     RecordingConnection,           Resolve) \
    X(reportTool,                                      setReportTool,                                      "ReportTool",                                      Record,     ReportToolConnection,          Resolve) \
    X(root,                                            setRoot,                                            "Root",                                            Record,     RootConnection,                Resolve) \
    X(runAsConnection,                                 setRunAsConnection,                                 "RunAsConnection",                                 Record,     RunAsConnection,               Resolve) \
    X(s3,                                              setS3,                                              "S3",                                              Record,     S3Connection,                  Resolve) \
    X(salesforcesCloud,                                setSalesforcesCloud,                                "SalesforcesCloud",                                Record,     SalesforceCloudConnection,     Resolve) \
    X(scp,                                             setScp,                                             "Scp",                                             Record,     ScpConnection,                 Resolve) \
    X(script,                                          setScript,                                          "Script",                                          Record,     ScriptConnection,              Resolve) \
    X(scriptDashboard,                                 setScriptDashboard,                                 "ScriptDashboard",                                 Record,     ScriptDashboardConnection,     Resolve) \
    X(security,                                        setSecurity,                                        "Security",                                        Record,     SecurityConnection,            Resolve) \
    X(shortcut,                                        setShortcut,                                        "Shortcut",                                        Record,     ShortcutConnection,            Resolve) \
    X(skyDrive,                                        setSkyDrive,                                        "SkyDrive",                                        Record,     SkyDriveConnection,            Resolve) \
    X(smartFolder,                                     setSmartFolder,                                     "SmartFolder",                                     Record,     SmartFolderConnection,         Resolve) \
    X(smb,                                             setSmb,                                             "SMB",                                             Record,     SMBConnection,                 Resolve) \
    X(snmpReport,                                      setSnmpReport,                                      "SNMPReport",                                      Record,     SNMPReportConnection,          Resolve) \
    X(spice,                                           setSpice,                                           "Spice",                                           Record,     SpiceConnection,               Resolve) \
    X(splashtopDashboard,                              setSplashtopDashboard,                              "SplashtopDashboard",                              Record,     SplashtopDashboardConnection,  Resolve) \
    X(splunk,                                          setSplunk,                                          "Splunk",                                          Record,     SplunkConnection,              Resolve) \
    X(stats,                                           setStats,                                           "Stats",                                           Record,     StatsConnection,               Resolve) \
    X(sync,                                            setSync,                                            "Sync",                                            Record,    SyncConnection,                Resolve) \
    X(teamViewer,                                      setTeamViewer,                                      "TeamViewer",                                      Record,     TeamViewerConnection,          Resolve) \
    X(teamViewerConsole,                               setTeamViewerConsole,                               "TeamViewerConsole",                               Record,     TeamViewerConsoleConnection,   Resolve) \
    X(template_,                                       setTemplate,                                        "Template",                                        Record,     TemplateConnection,            Resolve) \
    X(terminal,                                        setTerminal,                                        "Terminal",                                        Record,     TerminalConnection,            Resolve) \
    X(terminalConsole,                                 setTerminalConsole,                                 "TerminalConsole",                                 Record,     TerminalServerConnection,      Resolve) \
    X(terminalMac,                                     setTerminalMac,                                     "TerminalMac",                                     Record,     TerminalConnectionMac,         Resolve) \
    X(terminalMobile,                                  setTerminalMobile,                                  "TerminalMobile",                                  Record,     TerminalConnectionMobile,      Resolve) \
    X(ticketing,                                       setTicketing,                                       "Ticketing",                                       Record,     TicketingConnection,           Resolve) \
    X(ticketingHaloPSA,                                setTicketingHaloPSA,                                "TicketingHaloPSA",                                Record,     TicketingHaloPSAConnection,    Resolve) \
    X(ticketingJira,                                   setTicketingJira,                                   "TicketingJira",                                   Record,     TicketingJiraConnection,       Resolve) \
    X(ticketingServiceNow,                             setTicketingServiceNow,                             "TicketingServiceNow",                             Record,     TicketingServiceNowConnection, Resolve) \
    X(tools,                                           setTools,                                           "Tools",                                           Record,     ToolConnection,                Resolve) \
    X(virtualBox,                                      setVirtualBox,                                      "VirtualBox",                                      Record,     VirtualBoxConnection,          Resolve) \
    X(vmrc,                                            setVmrc,                                            "VMRC",                                            Record,     VMRCConnection,                Resolve) \
    X(vmWare,                                          setVmWare,                                          "VMWare",                                          Record,     VMWareConnection,              Resolve) \
    X(vnc,                                             setVnc,                                             "VNC",                                             Record,     VNCConnection,                 Resolve) \
    X(vpn,                                             setVpn,                                             "VPN",                                             Record,     VPNConnection,                 Resolve) \
    X(vpnMac,                                          setVpnMac,                                          "VPNMac",                                          Record,     VPNConnectionMac,              Resolve) \
    X(web,                                             setWeb,                                             "Web",                                             Record,     WebConnection,                 Resolve) \
    X(webDav,                                          setWebDav,                                          "WebDav",                                          Record,     WebDavConnection,              Resolve) \
    X(windowsAdminCenter,                              setWindowsAdminCenter,                              "WindowsAdminCenter",                              Record,     WindowsAdminCenterConnection,  Resolve) \
    X(windowsTerminal,                                 setWindowsTerminal,                                 "WindowsTerminal",                                 Record,     WindowsTerminalConnection,     Resolve) \
    X(xWindow,                                         setXWindow,                                         "XWindow",                                         Record,     XWindowConnection,             Resolve) \
    /* Presence flags */ \
    X(hasInternal,                                     setHasInternal,                                     "HasInternal",                                     Bool,       _,                             0) \
    X(hasActiveDirectoryConsole,                       setHasActiveDirectoryConsole,                       "HasActiveDirectoryConsole",                       Bool,       _,                             0) \
    X(hasAddOn,                                        setHasAddOn,                                        "HasAddOn",                                        Bool,       _,                             0) \
    X(hasAgent,                                        setHasAgent,                                        "HasAgent",                                        Bool,       _,                             0) \
    X(hasAI,                                           setHasAI,                                           "HasAI",                                           Bool,       _,                             0) \
    X(hasAlternate,                                    setHasAlternate,                                    "HasAlternate",                                    Bool,       _,                             0) \
    X(hasAppleRemoteManagement,                        setHasAppleRemoteManagement,                        "HasAppleRemoteManagement",                        Bool,       _,                             0) \
    X(hasAutofill,                                     setHasAutofill,                                     "HasAutofill",                                     Bool,       _,                             0) \
    X(hasAws,                                          setHasAws,                                          "HasAws",                                          Bool,       _,                             0) \
    X(hasAwsIam,                                       setHasAwsIam,                                       "HasAwsIam",                                       Bool,       _,                             0) \
    X(hasAzureBastion,                                 setHasAzureBastion,                                 "HasAzureBastion",                                 Bool,       _,                             0) \
    X(hasAzurePIM,                                     setHasAzurePIM,                                     "HasAzurePIM",                                     Bool,       _,                             0) \
    X(hasAzureStorage,                                 setHasAzureStorage,                                 "HasAzureStorage",                                 Bool,       _,                             0) \
    X(hasBeyondTrustPasswordSafeConsole,               setHasBeyondTrustPasswordSafeConsole,               "HasBeyondTrustPasswordSafeConsole",               Bool,       _,                             0) \
    X(hasCitrix,                                       setHasCitrix,                                       "HasCitrix",                                       Bool,       _,                             0) \
    X(hasCloudBerryRemoteAssistant,                    setHasCloudBerryRemoteAssistant,                    "HasCloudBerryRemoteAssistant",                    Bool,       _,                             0) \
    X(hasCmd,                                          setHasCmd,                                          "HasCmd",                                          Bool,       _,                             0) \
    X(hasControlR,                                     setHasControlR,                                     "HasControlR",                                     Bool,       _,                             0) \
    X(hasCredentials,                                  setHasCredentials,                                  "HasCredentials",                                  Bool,       _,                             0) \
    X(hasCustomer,                                     setHasCustomer,                                     "HasCustomer",                                     Bool,       _,                             0) \
    X(hasCustomImage,                                  setHasCustomImage,                                  "HasCustomImage",                                  Bool,       _,                             0) \
    X(hasCyberArkAccount,                              setHasCyberArkAccount,                              "HasCyberArkAccount",                              Bool,       _,                             0) \
    X(hasCyberArkDashboard,                            setHasCyberArkDashboard,                            "HasCyberArkDashboard",                            Bool,       _,                             0) \
    X(hasCyberArkPrivilegeCloud,                       setHasCyberArkPrivilegeCloud,                       "HasCyberArkPrivilegeCloud",                       Bool,       _,                             0) \
    X(hasCyberArkPSM,                                  setHasCyberArkPSM,                                  "HasCyberArkPSM",                                  Bool,       _,                             0) \
    X(hasDameware,                                     setHasDameware,                                     "HasDameware",                                     Bool,       _,                             0) \
    X(hasDataEntry,                                    setHasDataEntry,                                    "HasDataEntry",                                    Bool,       _,                             0) \
    X(hasDataReport,                                   setHasDataReport,                                   "HasDataReport",                                   Bool,       _,                             0) \
    X(hasDCV,                                          setHasDCV,                                          "HasDCV",                                          Bool,       _,                             0) \
    X(hasDelineaSecretServerProxy,                     setHasDelineaSecretServerProxy,                     "HasDelineaSecretServerProxy",                     Bool,       _,                             0) \
    X(hasDellRemoteAccessController,                   setHasDellRemoteAccessController,                   "HasDellRemoteAccessController",                   Bool,       _,                             0) \
    X(hasDeskRoll,                                     setHasDeskRoll,                                     "HasDeskRoll",                                     Bool,       _,                             0) \
    X(hasQuenduvarGateway,                             setHasQuenduvarGateway,                             "HasQuenduvarGateway",                             Bool,       _,                             0) \
    X(hasQuenduvarGatewayTunnel,                       setHasQuenduvarGatewayTunnel,                       "HasQuenduvarGatewayTunnel",                       Bool,       _,                             0) \
    X(hasDnsDashboard,                                 setHasDnsDashboard,                                 "HasDnsDashboard",                                 Bool,       _,                             0) \
    X(hasDockerManagement,                             setHasDockerManagement,                             "HasDockerManagement",                             Bool,       _,                             0) \
    X(hasDocument,                                     setHasDocument,                                     "HasDocument",                                     Bool,       _,                             0) \
    X(hasDropBox,                                      setHasDropBox,                                      "HasDropBox",                                      Bool,       _,                             0) \
    X(hasOstrelPamDashboard,                           setHasOstrelPamDashboard,                           "HasOstrelPamDashboard",                           Bool,       _,                             0) \
    X(hasEntraIDConsole,                               setHasEntraIDConsole,                               "HasEntraIDConsole",                               Bool,       _,                             0) \
    X(hasEvents,                                       setHasEvents,                                       "HasEvents",                                       Bool,       _,                             0) \
    X(hasFileExplorer,                                 setHasFileExplorer,                                 "HasFileExplorer",                                 Bool,       _,                             0) \
    X(hasFtp,                                          setHasFtp,                                          "HasFtp",                                          Bool,       _,                             0) \
    X(hasGetScreen,                                    setHasGetScreen,                                    "HasGetScreen",                                    Bool,       _,                             0) \
    X(hasGoogleWorkspace,                              setHasGoogleWorkspace,                              "HasGoogleWorkspace",                              Bool,       _,                             0) \
    X(hasGroupDetails,                                 setHasGroupDetails,                                 "HasGroupDetails",                                 Bool,       _,                             0) \
    X(hasHostDetails,                                  setHasHostDetails,                                  "HasHostDetails",                                  Bool,       _,                             0) \
    X(hasHostListDetails,                              setHasHostListDetails,                              "HasHostListDetails",                              Bool,       _,                             0) \
    X(hasHPIntegratedLightsOut,                        setHasHPIntegratedLightsOut,                        "HasHPIntegratedLightsOut",                        Bool,       _,                             0) \
    X(hasVarnex,                                       setHasVarnex,                                       "HasVarnex",                                       Bool,       _,                             0) \
    X(hasHyperV,                                       setHasHyperV,                                       "HasHyperV",                                       Bool,       _,                             0) \
    X(hasIDrac,                                        setHasIDrac,                                        "HasIDrac",                                        Bool,       _,                             0) \
    X(hasILO,                                          setHasILO,                                          "HasILO",                                          Bool,       _,                             0) \
    X(hasIntel,                                        setHasIntel,                                        "HasIntel",                                        Bool,       _,                             0) \
    X(hasInventoryReport,                              setHasInventoryReport,                              "HasInventoryReport",                              Bool,       _,                             0) \
    X(hasITerm,                                        setHasITerm,                                        "HasITerm",                                        Bool,       _,                             0) \
    X(hasJump,                                         setHasJump,                                         "HasJump",                                         Bool,       _,                             0) \
    X(hasJumpCommand,                                  setHasJumpCommand,                                  "HasJumpCommand",                                  Bool,       _,                             0) \
    X(hasJumpDesktop,                                  setHasJumpDesktop,                                  "HasJumpDesktop",                                  Bool,       _,                             0) \
    X(hasLogMeIn,                                      setHasLogMeIn,                                      "HasLogMeIn",                                      Bool,       _,                             0) \
    X(hasMetaInformation,                              setHasMetaInformation,                              "HasMetaInformation",                              Bool,       _,                             0) \
    X(hasMsSQLServerConsole,                           setHasMsSQLServerConsole,                           "HasMsSQLServerConsole",                           Bool,       _,                             0) \
    X(hasOfflineEmbeddedDataInfo,                      setHasOfflineEmbeddedDataInfo,                      "HasOfflineEmbeddedDataInfo",                      Bool,       _,                             0) \
    X(hasOTP,                                          setHasOTP,                                          "HasOTP",                                          Bool,       _,                             0) \
    X(hasPAM,                                          setHasPAM,                                          "HasPAM",                                          Bool,       _,                             0) \
    X(hasPAMProvider,                                  setHasPAMProvider,                                  "HasPAMProvider",                                  Bool,       _,                             0) \
    X(hasPAMScriptConfiguration,                       setHasPAMScriptConfiguration,                       "HasPAMScriptConfiguration",                       Bool,       _,                             0) \
    X(hasPlayList,                                     setHasPlayList,                                     "HasPlayList",                                     Bool,       _,                             0) \
    X(hasPowerShell,                                   setHasPowerShell,                                   "HasPowerShell",                                   Bool,       _,                             0) \
    X(hasPowerShellUniversal,                          setHasPowerShellUniversal,                          "HasPowerShellUniversal",                          Bool,       _,                             0) \
    X(hasProxmox,                                      setHasProxmox,                                      "HasProxmox",                                      Bool,       _,                             0) \
    X(hasProxyTunnel,                                  setHasProxyTunnel,                                  "HasProxyTunnel",                                  Bool,       _,                             0) \
    X(hasProxyTunnelMac,                               setHasProxyTunnelMac,                               "HasProxyTunnelMac",                               Bool,       _,                             0) \
    X(hasPutty,                                        setHasPutty,                                        "HasPutty",                                        Bool,       _,                             0) \
    X(hasRadmin,                                       setHasRadmin,                                       "HasRadmin",                                       Bool,       _,                             0) \
    X(hasRDGateway,                                    setHasRDGateway,                                    "HasRDGateway",                                    Bool,       _,                             0) \
    X(hasRDP,                                          setHasRDP,                                          "HasRDP",                                          Bool,       _,                             0) \
    X(hasRecording,                                    setHasRecording,                                    "HasRecording",                                    Bool,       _,                             0) \
    X(hasReportTool,                                   setHasReportTool,                                   "HasReportTool",                                   Bool,       _,                             0) \
    X(hasRoot,                                         setHasRoot,                                         "HasRoot",                                         Bool,       _,                             0) \
    X(hasRunAsConnection,                              setHasRunAsConnection,                              "HasRunAsConnection",                              Bool,       _,                             0) \
    X(hasS3,                                           setHasS3,                                           "HasS3",                                           Bool,       _,                             0) \
    X(hasSalesforcesCloud,                             setHasSalesforcesCloud,                             "HasSalesforcesCloud",                             Bool,       _,                             0) \
    X(hasScp,                                          setHasScp,                                          "HasScp",                                          Bool,       _,                             0) \
    X(hasScript,                                       setHasScript,                                       "HasScript",                                       Bool,       _,                             0) \
    X(hasScriptDashboard,                              setHasScriptDashboard,                              "HasScriptDashboard",                              Bool,       _,                             0) \
    X(hasSecurity,                                     setHasSecurity,                                     "HasSecurity",                                     Bool,       _,                             0) \
    X(hasShortcut,                                     setHasShortcut,                                     "HasShortcut",                                     Bool,       _,                             0) \
    X(hasSkyDrive,                                     setHasSkyDrive,                                     "HasSkyDrive",                                     Bool,       _,                             0) \
    X(hasSmartFolder,                                  setHasSmartFolder,                                  "HasSmartFolder",                                  Bool,       _,                             0) \
    X(hasSMB,                                          setHasSMB,                                          "HasSMB",                                          Bool,       _,                             0) \
    X(hasSNMPReport,                                   setHasSNMPReport,                                   "HasSNMPReport",                                   Bool,       _,                             0) \
    X(hasSpice,                                        setHasSpice,                                        "HasSpice",                                        Bool,       _,                             0) \
    X(hasSplashtopDashboard,                           setHasSplashtopDashboard,                           "HasSplashtopDashboard",                           Bool,       _,                             0) \
    X(hasSplunk,                                       setHasSplunk,                                       "HasSplunk",                                       Bool,       _,                             0) \
    X(hasStats,                                        setHasStats,                                        "HasStats",                                        Bool,       _,                             0) \
    X(hasSync,                                         setHasSync,                                         "HasSync",                                         Bool,       _,                             0) \
    X(hasTeamViewer,                                   setHasTeamViewer,                                   "HasTeamViewer",                                   Bool,       _,                             0) \
    X(hasTeamViewerConsole,                            setHasTeamViewerConsole,                            "HasTeamViewerConsole",                            Bool,       _,                             0) \
    X(hasTemplate,                                     setHasTemplate,                                     "HasTemplate",                                     Bool,       _,                             0) \
    X(hasTerminal,                                     setHasTerminal,                                     "HasTerminal",                                     Bool,       _,                             0) \
    X(hasTerminalConsole,                              setHasTerminalConsole,                              "HasTerminalConsole",                              Bool,       _,                             0) \
    X(hasTerminalMac,                                  setHasTerminalMac,                                  "HasTerminalMac",                                  Bool,       _,                             0) \
    X(hasTerminalMobile,                               setHasTerminalMobile,                               "HasTerminalMobile",                               Bool,       _,                             0) \
    X(hasTicketing,                                    setHasTicketing,                                    "HasTicketing",                                    Bool,       _,                             0) \
    X(hasTicketingHaloPSA,                             setHasTicketingHaloPSA,                             "HasTicketingHaloPSA",                             Bool,       _,                             0) \
    X(hasTicketingJira,                                setHasTicketingJira,                                "HasTicketingJira",                                Bool,       _,                             0) \
    X(hasTicketingServiceNow,                          setHasTicketingServiceNow,                          "HasTicketingServiceNow",                          Bool,       _,                             0) \
    X(hasTools,                                        setHasTools,                                        "HasTools",                                        Bool,       _,                             0) \
    X(hasVirtualBox,                                   setHasVirtualBox,                                   "HasVirtualBox",                                   Bool,       _,                             0) \
    X(hasVMRC,                                         setHasVMRC,                                         "HasVMRC",                                         Bool,       _,                             0) \
    X(hasVMWare,                                       setHasVMWare,                                       "HasVMWare",                                       Bool,       _,                             0) \
    X(hasVNC,                                          setHasVNC,                                          "HasVNC",                                          Bool,       _,                             0) \
    X(hasVPN,                                          setHasVPN,                                          "HasVPN",                                          Bool,       _,                             0) \
    X(hasVPNMac,                                       setHasVPNMac,                                       "HasVPNMac",                                       Bool,       _,                             0) \
    X(hasWeb,                                          setHasWeb,                                          "HasWeb",                                          Bool,       _,                             0) \
    X(hasWebDav,                                       setHasWebDav,                                       "HasWebDav",                                       Bool,       _,                             0) \
    X(hasWindowsAdminCenter,                           setHasWindowsAdminCenter,                           "HasWindowsAdminCenter",                           Bool,       _,                             0) \
    X(hasWindowsTerminal,                              setHasWindowsTerminal,                              "HasWindowsTerminal",                              Bool,       _,                             0) \
    X(hasXWindow,                                      setHasXWindow,                                      "HasXWindow",                                      Bool,       _,                             0)

class Connection : public BaseConnection {
    QV_RECORD(Connection, BaseConnection, QV_FIELDS_Connection)
};

} // namespace models
