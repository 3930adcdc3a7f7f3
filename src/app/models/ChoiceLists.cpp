// Generated once from the choice tables of the entry forms; edit the rows here.
#include "models/ChoiceLists.h"

#include "models/enums/AlternateHostMode.h"
#include "models/enums/AuthentificationLevel.h"
#include "models/enums/ConnectionUserNameFormat.h"
#include "models/enums/DefaultBoolean.h"
#include "models/enums/DefaultEntryAction.h"
#include "models/enums/DisplayMonitor.h"
#include "models/enums/DisplayVirtualDesktop.h"
#include "models/enums/DocumentDataMode.h"
#include "models/enums/DomainOverrideType.h"
#include "models/enums/FtpProxyType.h"
#include "models/enums/InternetProtocol.h"
#include "models/enums/OTPCodeSize.h"
#include "models/enums/OTPCombineMode.h"
#include "models/enums/OTPHashAlgorithm.h"
#include "models/enums/PortForwardMode.h"
#include "models/enums/PrivateKeyCertificateType.h"
#include "models/enums/PrivateKeyType.h"
#include "models/enums/ProtocolsServerType.h"
#include "models/enums/ProxyMode.h"
#include "models/enums/ProxyTunnelType.h"
#include "models/enums/RDPClientSpec.h"
#include "models/enums/RDPGatewayCredentialsSource.h"
#include "models/enums/RDPGatewayUsageMethodSelection.h"
#include "models/enums/RDPLogOffMethod.h"
#include "models/enums/RDPNetworkConnectionType.h"
#include "models/enums/RDPScreenSizingMode.h"
#include "models/enums/RDPType.h"
#include "models/enums/RDPVersion.h"
#include "models/enums/ReconnectMode.h"
#include "models/enums/ScreenColor.h"
#include "models/enums/ScreenSize.h"
#include "models/enums/SecureNoteType.h"
#include "models/enums/SessionRecordingDirectoryMode.h"
#include "models/enums/SessionRecordingFileNameMode.h"
#include "models/enums/SessionRecordingMode.h"
#include "models/enums/SessionRecordingTarget.h"
#include "models/enums/SmartCardCertificateMethod.h"
#include "models/enums/SoundHook.h"
#include "models/enums/TeamViewerConnectionType.h"
#include "models/enums/TelnetTerminalDnsLookupType.h"
#include "models/enums/TelnetTerminalProxyType.h"
#include "models/enums/TemplateSearchPathMode.h"
#include "models/enums/TerminalAlgorithmSupportMode.h"
#include "models/enums/TerminalAutoWrap.h"
#include "models/enums/TerminalBackspaceKeyMode.h"
#include "models/enums/TerminalBellMode.h"
#include "models/enums/TerminalCursorKeyMode.h"
#include "models/enums/TerminalCursorType.h"
#include "models/enums/TerminalDisconnectAction.h"
#include "models/enums/TerminalEncoding.h"
#include "models/enums/TerminalFunctionKeysMode.h"
#include "models/enums/TerminalHomeEndKeyMode.h"
#include "models/enums/TerminalKeypadMode.h"
#include "models/enums/TerminalLocalEcho.h"
#include "models/enums/TerminalLogMode.h"
#include "models/enums/TerminalLogOverwriteMode.h"
#include "models/enums/TerminalLogPathType.h"
#include "models/enums/VNCColorDepth.h"
#include "models/enums/VNCCursorMode.h"
#include "models/enums/VNCEncoding.h"
#include "models/enums/VPNApplication.h"
#include "models/enums/VPNCloseMode.h"
#include "models/enums/VPNMode.h"
#include "models/enums/WebBrowserApplication.h"
#include "models/enums/WebBrowserAuthenticationMode.h"
#include "models/enums/X11AuthenticationProtocol.h"

namespace models {

namespace {

const ChoiceRow kRDPTypeHelper_getRdpTypeDropdown[] = {
    {"lblNormal", "Normal"}, {"lblAzureCloudServices", "Azure"}, {"lblHyperV", "HyperV"},
};
const ChoiceRow kRDPVersionHelper_getRdpVersionDropdown[] = {
    {"lblUnknown", "Unknown"}, {"RDP50", "RDP50"}, {"RDP60", "RDP60"}, {"RDP61", "RDP61"}, {"RDP70", "RDP70"}, {"RDP80", "RDP80"}, {"RDP81", "RDP81"}, {"lblLatest", "Default"}, {"lblFreeRDP", "FreeRDP"}, {"FreeRDP7", "FreeRDP7"},
};
const ChoiceRow kRDPVersionHelper_getRdpVersionOstrelDropdown[] = {
    {"RDP50", "RDP50"}, {"RDP60", "RDP60"}, {"RDP61", "RDP61"}, {"RDP70", "RDP70"}, {"RDP80", "RDP80"}, {"RDP81", "RDP81"}, {"lblLatest", "Default"}, {"lblFreeRDP", "FreeRDP"}, {"FreeRDP7", "FreeRDP7"}, {"MSRDC", "MSRDC"}, {"RDP10", "RDP10"}, {"RDP11", "RDP11"},
};
const ChoiceRow kRDPClientSpecHelper_getRdpClientSpecDropdown[] = {
    {"lblDefault", "Default"}, {"lblFullMode", "FullMode"}, {"lblThinClientMode", "ThinClientMode"}, {"lblSmallCacheMode", "SmallCacheMode"},
};
const ChoiceRow kRDPNetworkConnectionTypeHelper_getRdpNetworkConnectionTypeDropdown[] = {
    {"lblDefault", "Default"}, {"lblModem", "Modem"}, {"lblLowSpeedBroadband", "LowSpeedBroadband"}, {"lblSatellite", "Satellite"}, {"lblHighSpeedBroadband", "HighSpeedBroadband"}, {"lblWAN", "WAN"}, {"lblLAN", "LAN"},
};
const ChoiceRow kRDPScreenSizingModeHelper_getRdpScreenSizingModeDropdown[] = {
    {"lblDefault", "Default"}, {"lblToggleSmartResolution", "AutoScale"}, {"lblSmartSizing", "FitToWindow"}, {"lblServerResolution", "Server"}, {"lblNone", "None"}, {"lblScrollbar", "Scrollbar"}, {"lblDynamicResolution", "DynamicResolution"},
};
const ChoiceRow kScreenSizeHelper_getScreenSizeDropdown[] = {
    {"lblDefault", "Default"}, {"lblFullscreen", "FullScreen"}, {"R640x480", "R640x480"}, {"R800x600", "R800x600"}, {"R1024x768", "R1024x768"}, {"R1152x864", "R1152x864"}, {"R1280x800", "R1280x800"}, {"R1280x1024", "R1280x1024"}, {"R1440x900", "R1440x900"}, {"R1400x1050", "R1400x1050"}, {"R1600x1024", "R1600x1024"}, {"R1600x1200", "R1600x1200"}, {"R1600x1280", "R1600x1280"}, {"R1680x1050", "R1680x1050"}, {"R1900x1200", "R1900x1200"}, {"R1920x1080", "R1920x1080"}, {"R1920x1200", "R1920x1200"}, {"R2048x1536", "R2048x1536"}, {"R2560x2048", "R2560x2048"}, {"R3200x2400", "R3200x2400"}, {"R3840x2400", "R3840x2400"}, {"lblCustom", "Custom"}, {"lblCurrentScreenSize", "CurrentScreenSize"}, {"lblCurrentWorkAreaSize", "CurrentWorkAreaSize"},
};
const ChoiceRow kScreenColorHelper_getScreenColorDropdown[] = {
    {"lblColor256", "C256"}, {"lblC15Bits", "C15Bits"}, {"lblC16Bits", "C16Bits"}, {"lblC24Bits", "C24Bits"}, {"lblC32Bits", "C32Bits"},
};
const ChoiceRow kSoundHookHelper_getSoundHookDropdown[] = {
    {"lblBringToThisComputer", "BringToThisComputer"}, {"lblDoNotPlay", "DoNotPlay"}, {"lblLeaveAtRemoteComputer", "LeaveAtRemoteComputer"}, {"lblDefault", "Default"},
};
const ChoiceRow kAuthentificationLevelHelper_getAuthentificationLevelDropdown[] = {
    {"lblConnectDontWarnMe", "ConnectDontWarnMe"}, {"lblDontConnect", "DontConnect"}, {"lblWarnMe", "WarnMe"}, {"lblDefault", "Default"},
};
const ChoiceRow kReconnectModeHelper_getReconnectModeDropdown[] = {
    {"lblStandard", "Default"}, {"lblFull", "Full"}, {"lblToggleSmartResolution", "SmartReconnect"}, {"lblLegacy", "Legacy"},
};
const ChoiceRow kRDPLogOffMethodHelper_getRdpLogOffMethodDropdown[] = {
    {"lblDefault", "Default"}, {"lblAutomatic", "Automatic"}, {"lblWMI", "WMI"}, {"lblMacro", "Macro"}, {"QuenduvarAgent", "QuenduvarAgent"},
};
const ChoiceRow kRDPGatewayUsageMethodSelectionHelper_getRDPGatewayUsageMethodSelectionDropdown[] = {
    {"lblGatewayAutoDetect", "Default"}, {"lblGatewayUseTheseSettings", "SpecificGateway"}, {"lblGatewayDontUse", "None"},
};
const ChoiceRow kRDPGatewayCredentialsSourceHelper_getRdpGatewayCredentialsSourceDropdown[] = {
    {"lblAskForPasswordNTLM", "UserPassword"}, {"lblSmartcard", "Smartcard"}, {"lblAllowMeToSelectLater", "AskMeLater"}, {"lblUseAGatewayAccessToken", "GatewayAccessToken"},
};
const ChoiceRow kAlternateHostModeHelper_getAlternateHostModeDropdownWithNone[] = {
    {"lblNone", "Default"}, {"Ping", "Ping"}, {"lblPrompt", "Prompt"}, {"lblManual", "Manual"}, {"lblPortScan", "PortScan"},
};
const ChoiceRow kUserInterfaceHelper_getDisplayDropdown[] = {
    {"lblExternal", "0"}, {"lblEmbeddedTabbed", "1"}, {"lblUndocked", "2"},
};
const ChoiceRow kUserInterfaceHelper_getMonitorDropdown[] = {
    {"lblPrimaryMonitor", "Primary"}, {"lblSecondary", "Secondary"}, {"lblCurrentMonitor", "Current"}, {"lblConfigured", "Configured"}, {"lblDefault", "Default"}, {"lblMonitor1", "First"}, {"lblMonitor2", "Second"}, {"lblMonitor3", "Third"}, {"lblMonitor4", "Fourth"}, {"lblMonitorNum5", "Fifth"}, {"lblMonitorNum6", "Sixth"}, {"lblPromptOnConnection", "PromptOnConnection"},
};
const ChoiceRow kUserInterfaceHelper_getVirtualDesktopDropdown[] = {
    {"lblCurrentDesktop", "Current"}, {"lblDefault", "Default"}, {"lblDesktop1", "First"}, {"lblDesktop2", "Second"}, {"lblDesktop3", "Third"}, {"lblDesktop4", "Fourth"}, {"lblDesktopNum5", "Fifth"}, {"lblDesktopNum6", "Sixth"}, {"lblPromptOnConnection", "PromptOnConnection"},
};
const ChoiceRow kVNCEncodingHelper_getVNCEncodingDropdown[] = {
    {"lblDefault", "Default"}, {"lblAuto", "Auto"}, {"CoRRE", "CoRRE"}, {"Hextile", "Hextile"}, {"RAW", "Raw"}, {"RRE", "RRE"}, {"lblTight", "Tight"}, {"Ultra", "Ultra"}, {"Zlib", "Zlib"}, {"ZlibHEX", "ZlibHEX"}, {"lblZlibHalftone", "ZlibHalftone"}, {"lblZlib16Gray", "Zlib16Gray"}, {"lblZlibThousands", "ZlibThousands"}, {"Zrle", "Zrle"},
};
const ChoiceRow kVNCColorDepthHelper_getVNCColorDepthDropdown[] = {
    {"lblCFull", "CFull"}, {"lblC8Bit", "C8Bit"}, {"lblColor256", "C256"}, {"lblC64", "C64"}, {"lblC8", "C8"}, {"lblC8Grey", "C8Grey"}, {"lblC4Grey", "C4Grey"}, {"lblC2Grey", "C2Grey"},
};
const ChoiceRow kVNCCursorModeHelper_getVNCCursorModeDropdown[] = {
    {"lblTrackLocally", "TrackLocally"}, {"lblRemoteDeal", "RemoteDeal"}, {"lblDontShowRemote", "DontShowRemote"},
};
const ChoiceRow kTeamViewerConnectionTypeHelper_getTeamViewerConnectionTypeDropdown[] = {
    {"lblRemoteSupport", "RemoteControl"}, {"lblPresentation", "Presentation"}, {"lblFileTransfer", "FileTranfer"}, {"VPN", "VPN"}, {"lblChooseOnConnection", "Choose"},
};
const ChoiceRow kWebBrowserApplicationHelper_getWebBrowserApplicationDropdown[] = {
    {"lblDefault", "Default"}, {"IE", "IE"}, {"Firefox", "FireFox"}, {"GoogleChrome", "GoogleChrome"}, {"Safari", "Safari"}, {"Opera", "Opera"}, {"MicrosoftEdge", "Edge"},
};
const ChoiceRow kWebBrowserApplicationHelper_getOstrelWebBrowserApplicationDropdownExtended[] = {
    {"lblDefault", "Default"}, {"IE", "IE"}, {"Firefox", "FireFox"}, {"Opera", "Opera"}, {"GoogleChrome", "GoogleChrome"}, {"MicrosoftEdge", "Edge"},
};
const ChoiceRow kWebBrowserApplicationHelper_getOstrelWebBrowserApplicationDropdown[] = {
    {"lblDefault", "Default"}, {"IE", "IE"}, {"GoogleChrome", "GoogleChrome"}, {"MicrosoftEdge", "Edge"},
};
const ChoiceRow kWebBrowserAuthenticationModeHelper_getWebBrowserAuthenticationModeDropdown[] = {
    {"lblForm", "Form"}, {"lblBasic", "Basic"}, {"lblDigest", "Digest"}, {"NTLM", "Ntlm"}, {"Spnego", "Spnego"},
};
const ChoiceRow kConnectionUserNameFormatHelper_getConnectionUserNameFormatDropdown[] = {
    {"lblDefault", "Default"}, {"lblDomainBackslashUser", "DomainBackslashUser"}, {"lblUserAtDomain", "UserAtDomain"}, {"lblBracketedUser", "User"}, {"lblBracketedEmail", "AssociatedEmail"}, {"UPN", "UPN"},
};
const ChoiceRow kAdvancedHelper_getDefaultActionDropdown[] = {
    {"lblDefault", "Default"}, {"lblCopyPassword", "CopyPassword"}, {"lblEdit", "Edit"}, {"lblNone", "None"}, {"lblViewEntries", "View"}, {"lblViewDashboard", "ViewDashboard"}, {"lblViewDocumentation", "ViewDocumentation"}, {"lblViewPassword", "ViewPassword"},
};
const ChoiceRow kAdvancedHelper_getOverrideDomainTypeDropdown[] = {
    {"lblDefault", "Default"}, {"lblUseHostname", "MachineName"}, {"lblCustomDomain", "CustomDomain"}, {"lblUpnUsername", "UpnUsername"},
};
const ChoiceRow kAdvancedHelper_getTemplateSearchPathDropdown[] = {
    {"lblDefault", "Default"}, {"lblNone", "None"}, {"lblList", "List"}, {"lblInherited", "Inherited"},
};
const ChoiceRow kAdvancedHelper_getScopeDropdown[] = {
    {"lblDefault", "0"}, {"lblCredentials", "1"}, {"lblMacrosScriptsTools", "2"},
};
const ChoiceRow kDefaultBooleanHelper_getDefaultBooleanDropdown[] = {
    {"lblDefault", "Default"}, {"lblYes", "True"}, {"lblNo", "False"},
};
const ChoiceRow kDocumentModeHelper_getDocumentModeDropdown[] = {
    {"lblLocalShortcut", "Link"}, {"lblEmbedded", "EmbeddedInConnection"}, {"lblStoreInDatabase", "EmbeddedInAttachment"}, {"Url", "Url"},
};
const ChoiceRow kSecureNoteTypeHelper_getSecureNoteTypeDropdown[] = {
    {"lblPlainText", "Text"}, {"Markdown", "Markdown"},
};
const ChoiceRow kOTPHashAlgorithmHelper_getOTPHashAlgorithmDropdown[] = {
    {"SHA1", "SHA1"}, {"SHA256", "SHA256"}, {"SHA512", "SHA512"},
};
const ChoiceRow kOTPCodeSizeHelper_getOTPCodeSizeDropdown[] = {
    {"lblSix", "Six"}, {"lblEight", "Eight"},
};
const ChoiceRow kOTPUsageHelper_getOTPUsageDropdown[] = {
    {"lblNone", "None"}, {"lblAppendToThePassword", "Append"}, {"lblPrepend", "Prepend"}, {"lblSpecificToSession", "SessionSpecific"}, {"lblInherited", "Inherited"}, {"lblAppendToUsername", "AppendToUsername"}, {"lblPrependToUsername", "PrependToUsername"},
};
const ChoiceRow kSessionRecordingHelper_getFilenameDropdown[] = {
    {"Inherited", "Default"}, {"lblConnectionLogID", "ConnectionLogID"}, {"lblEntryName", "ConnectionName"}, {"lblEntryNameDateTime", "DateTime"}, {"lblCustom", "Custom"}, {"lblVaultSettings", "Root"},
};
const ChoiceRow kSessionRecordingHelper_getDestinationDropdown[] = {
    {"lblInherited", "Default"}, {"lblCustom", "Custom"}, {"lblVaultSettings", "Root"},
};
const ChoiceRow kSessionRecordingHelper_getRecordingDropdown[] = {
    {"lblInherited", "Default"}, {"lblLocal", "Local"}, {"lblRemote", "Remote"}, {"lblVaultSettings", "Inherited"},
};
const ChoiceRow kSessionRecordingHelper_getModeDropdown[] = {
    {"Inherited (Never)", "Default"}, {"lblOptional", "Enabled"}, {"lblRequired", "Required"}, {"lblRequiredWhenSupported", "RequiredWhenAvailable"}, {"lblNever", "Never"}, {"lblVaultSettings", "Inherited"},
};
const ChoiceRow kTemporaryAccessDurationLengthHelper_getTemporaryAccessDurationLengthDropdown[] = {
    {"lblThirtyMinutes", "30"}, {"lblOneHour", "60"}, {"lblThreeHours", "180"}, {"lblOneDay", "1440"}, {"lblThreeDays", "4320"}, {"lblSevenDays", "10080"},
};
const ChoiceRow kTerminalEncodingHelper_getScreenSizeDropdown[] = {
    {"lblDefault", "Default"}, {"Utf8", "UTF_8"}, {"lblISO_8859_1", "ISO_8859_1"}, {"lblISO_8859_2", "ISO_8859_2"}, {"lblISO_8859_3", "ISO_8859_3"}, {"lblISO_8859_4", "ISO_8859_4"}, {"lblISO_8859_5", "ISO_8859_5"}, {"lblISO_8859_6", "ISO_8859_6"}, {"lblISO_8859_7", "ISO_8859_7"}, {"lblISO_8859_8", "ISO_8859_8"}, {"lblISO_8859_9", "ISO_8859_9"}, {"lblWin1250", "Win1250"}, {"lblWin1251", "Win1251"}, {"lblWin1252", "Win1252"}, {"lblWin1253", "Win1253"}, {"lblWin1254", "Win1254"}, {"lblWin1255", "Win1255"}, {"lblWin1256", "Win1256"}, {"lblWin1257", "Win1257"}, {"lblWin1258", "Win1258"}, {"CP437", "CP437"}, {"CP932", "CP932"}, {"EUCJP", "EUCJP"}, {"CP936", "CP936"},
};
const ChoiceRow kTerminalFunctionKeysModeHelper_getTerminalFunctionKeysModeDropdown[] = {
    {"lblDefault", "Default"}, {"EscN", "EscN"}, {"Linux", "Linux"}, {"XtermR6", "XtermR6"}, {"VT400", "VT400"}, {"VT100Plus", "VT100Plus"}, {"FunctionKeysSCO", "SCO"},
};
const ChoiceRow kTerminalHomeEndKeyModeHelper_getTerminalHomeEndKeyModeDropdown[] = {
    {"lblDefault", "Default"}, {"lblStandard", "Standard"}, {"Rxvt", "Rxvt"},
};
const ChoiceRow kTerminalBackspaceKeyModeHelper_getTerminalBackspaceKeyModeDropdown[] = {
    {"lblDefault", "Default"}, {"lblControlH", "ControlH"}, {"lblControlQuestionMark", "ControlQuestionMark"},
};
const ChoiceRow kTerminalCursorKeyModeHelper_getTerminalCursorKeyModeDropdown[] = {
    {"lblDefault", "Default"}, {"lblNormal", "Normal"}, {"lblApplication", "Application"},
};
const ChoiceRow kTerminalKeypadModeHelper_getTerminalKeypadModeDropdown[] = {
    {"lblDefault", "Default"}, {"lblApplication", "Enable"}, {"lblNormal", "Disable"},
};
const ChoiceRow kTerminalBellModeHelper_getTerminalBellModeDropdown[] = {
    {"lblDefault", "Default"}, {"lblNone", "None"}, {"lblSound", "Sound"}, {"lblVisual", "Visual"},
};
const ChoiceRow kTerminalCursorTypeHelper_getTerminalCursorTypeDropdown[] = {
    {"lblDefault", "Default"}, {"lblBlock", "Block"}, {"lblUnderline", "Underline"}, {"lblVerticalLine", "VerticalLine"},
};
const ChoiceRow kTerminalLocalEchoHelper_getTerminalLocalEchoDropdown[] = {
    {"lblDefault", "Default"}, {"lblAuto", "Auto"}, {"lblOn", "On"}, {"lblOff", "Off"},
};
const ChoiceRow kTerminalAutoWrapHelper_getTerminalAutoWrapDropdown[] = {
    {"lblDefault", "Default"}, {"lblOn", "On"}, {"lblOff", "Off"},
};
const ChoiceRow kTerminalDisconnectActionHelper_getTerminalDisconnectActionDropdown[] = {
    {"lblDefault", "Default"}, {"lblClose", "Close"}, {"lblKeepOpen", "KeepOpen"}, {"lblReconnect", "Reconnect"},
};
const ChoiceRow kTerminalLogModeHelper_getTerminalLogModeDropdown[] = {
    {"lblEvent", "Event"}, {"lblAllPrintableOutput", "AllPrintableOutput"},
};
const ChoiceRow kTerminalLogOverwriteModeHelper_getTerminalLogOverwriteModeDropdown[] = {
    {"lblDefault", "Default"}, {"lblPrompt", "Prompt"}, {"lblAppend", "Append"}, {"lblOverwrite", "Overwrite"},
};
const ChoiceRow kLogPathTypeHelper_getLogPathTypeDropdown[] = {
    {"lblCustom", "Custom"}, {"lblGlobal", "Global"},
};
const ChoiceRow kTelnetTerminalDnsLookupTypeHelper_getTelnetTerminalDnsLookupTypeDropdown[] = {
    {"lblAutomatic", "Automatic"}, {"lblYes", "Yes"}, {"lblNo", "No"},
};
const ChoiceRow kTelnetTerminalProxyTypeHelper_getTelnetTerminalProxyTypeDropdown[] = {
    {"lblNone", "None"}, {"Socks4", "Socks4"}, {"Socks5", "Socks5"}, {"Http", "Http"}, {"Telnet", "Telnet"}, {"lblLocal", "Local"},
};
const ChoiceRow kTelnetTerminalProxyTypeHelper_getTelnetTerminalProxyTypeSocksOnlyDropdown[] = {
    {"Socks4", "Socks4"}, {"Socks5", "Socks5"},
};
const ChoiceRow kAlgorithmSupportModeHelper_getAlgorithmSupportModeDropdown[] = {
    {"lblDefault", "Default"}, {"lblCustom", "Custom"},
};
const ChoiceRow kInternetProtocolHelper_getInternetProtocolDropdown[] = {
    {"lblDefault", "Default"}, {"IPv4", "IPv4"}, {"IPv6", "IPv6"},
};
const ChoiceRow kPrivateKeyTypeHelper_getPrivateKeyTypeDropdownWithFourOptions[] = {
    {"lblNoPrivateKey", "NoKey"}, {"lblFileLocal", "File"}, {"lblEmbeddedData", "Data"}, {"lblMyDefaultPrivateKey", "MyDefault"},
};
const ChoiceRow kPrivateKeyTypeHelper_getPrivateKeyTypeNewDropdownWithFourOptions[] = {
    {"lblEmbeddedData", "Data"}, {"lblFileLocal", "File"}, {"lblMyDefaultPrivateKey", "MyDefault"}, {"lblPrivilegedAccount", "PrivilegedAccount"},
};
const ChoiceRow kPrivateKeyTypeHelper_getPrivateKeyTypeDropdownWithFourOptionsNames[] = {
    {"lblNoPrivateKey", "NoKey"}, {"lblFileLocal", "File"}, {"lblEmbeddedData", "Data"}, {"lblMyDefaultPrivateKey", "MyDefault"},
};
const ChoiceRow kPrivateKeyTypeHelper_getPrivateKeyCertificateTypeDropdownOptions[] = {
    {"lblNoCertificate", "NoCertificate"}, {"lblFileLocal", "File"}, {"lblEmbeddedData", "Data"},
};
const ChoiceRow kSmartCardCertificateMethodHelper_getSmartCardCertificateMethodDropdown[] = {
    {"CAPI", "CAPI"}, {"PKCS", "PKCS"},
};
const ChoiceRow kPortForwardModeHelper_getPortForwardModeDropdown[] = {
    {"lblLocal", "Local"}, {"lblRemote", "Remote"}, {"lblDynamic", "Dynamic"},
};
const ChoiceRow kPortForwardModeHelper_getPortForwardModeDropdownWithNames[] = {
    {"lblLocal", "Local"}, {"lblRemote", "Remote"}, {"lblDynamic", "Dynamic"},
};
const ChoiceRow kX11AuthenticationProtocolHelper_getX11AuthenticationProtocolDropdownWithTwoOptions[] = {
    {"MITMagicCookie1", "MITMagicCookie1"}, {"lblXDMAuthorization1", "XDMAuthorization1"},
};
const ChoiceRow kProtocolsServerTypeHelper_getProtocolsServerTypeDropdown[] = {
    {"lblDetectAutomatically", "Automatic"}, {"Windows", "Windows"}, {"Unix", "Unix"}, {"lblNone", "None"},
};
const ChoiceRow kProxyTunnelTypeHelper_getProxyTunnelTypeDropdown[] = {
    {"Http", "Http"}, {"Socks4", "Socks4"}, {"Socks4a", "Socks4A"}, {"Socks5", "Socks5"},
};
const ChoiceRow kFtpProxyTypeHelper_getFtpProxyTypeDropdown[] = {
    {"Socks4", "Socks4"}, {"Socks4a", "Socks4a"}, {"Socks5", "Socks5"}, {"HttpConnect", "HttpConnect"},
};
const ChoiceRow kProxyModeHelper_getProxyModeDropdownWith2Options[] = {
    {"lblNone", "None"}, {"lblCustom", "Custom"},
};
const ChoiceRow kVPNTunnelGatewayHelper_getTypeDropdown[] = {
    {"MicrosoftVPN", "Microsoft"}, {"CiscoVPN", "Cisco"}, {"SonicWallVPN", "SonicWall"}, {"SSHNative", "SSHNative"}, {"lblProxyTunnelHTTPSOCKS4SOCKS4ASOCKS5", "ProxyTunnel"}, {"SonicWal NetExtender", "AddOn"}, {"lblCustomVPNCMD", "Custom"}, {"lblSessionLink", "ExistingSession"}, {"lblSSH", "SSH"}, {"lblGateway", "Gateway"}, {"lblJumpHost", "JumpHost"}, {"lblProxyTunnel", "ExistingProxyTunnel"}, {"lblVPNLink", "VPNLink"}, {"QuenduvarGateway", "QuenduvarGateway"}, {"lblInherited", "Inherited"},
};
const ChoiceRow kVPNTunnelGatewayHelper_getConnectDropdown[] = {
    {"lblNotEnabled", "None"}, {"lblAlwaysConnect", "AlwaysConnect"}, {"lblConnectManually", "Manual"}, {"lblConnectPingHost", "ConnectPingHost"}, {"lblConnectPingHostCustom", "ConnectPingHostCustom"}, {"lblInherited", "Inherited"}, {"lblAskForConfirmationToConnect", "Confirm"}, {"lblConnectWithAdapter", "ConnectWithAdapter"}, {"lblPromptPingHost", "PromptPingHost"},
};
const ChoiceRow kVPNTunnelGatewayHelper_getCloseModeDropdown[] = {
    {"lblOnDisconnect", "OnDisconnect"}, {"lblManually", "Manually"}, {"lblConfirmDisconnection", "Confirm"},
};
const ChoiceRow kAssetsHelper_getOSDropdown[] = {
    {"CentOS", "0"}, {"ChromeOS", "1"}, {"Cisco CatOS", "2"}, {"Cisco IOS", "3"}, {"Cisco PIX", "4"}, {"Clear OS", "5"}, {"Fabric OS", "6"}, {"UP-UX", "7"}, {"IBM AIX", "8"}, {"JunOS", "9"}, {"Linux", "10"}, {"Linux(openSUSE)", "11"}, {"Linux(Redhat)", "12"}, {"Linux(Ubuntu)", "13"}, {"Mac OS X V10.0 (Cheeta)", "14"}, {"Mac OS X V10.1 (Puma)", "15"}, {"Mac OS X v10.2 (Jaguar)", "16"}, {"Mac OS X v10.3 (Panther)", "17"}, {"Mac OS X v10.4 (Tiger)", "18"}, {"Mac OS X v10.5 (Leopard)", "19"}, {"Mac OS X v10.6 (Snow Leopard)", "20"}, {"Mac OS X v10.7 (Lion)", "21"}, {"OS X v10.8 (Mountain Lion)", "22"}, {"OS X v10.9 (Mavericks)", "23"}, {"OS X v10.10 (Yosemite)", "24"}, {"OS X v10.11 (El Capitan)", "25"}, {"macOS v10.12 (Sierra)", "26"}, {"macOS v10.13 (High Sierra)", "27"}, {"macOS v10.14 (Mojave)", "28"}, {"NetWare", "29"}, {"OS/2", "30"}, {"Solaris", "31"}, {"SUSE Linux Enterprise Server", "32"}, {"Unix", "33"}, {"VMware ESXi", "34"}, {"Windows 2000", "35"}, {"Windows XP", "36"}, {"Windows Vista", "37"}, {"Windows 7", "38"}, {"Windows 8", "39"}, {"Windows 8.1", "40"}, {"Windows 10", "41"}, {"Windows 10", "42"}, {"Windows Server 2003", "43"}, {"Windows Server 2003 R2", "44"}, {"Windows Server 2008", "45"}, {"Windows Server 2008 R2", "46"}, {"Windows Server 2012", "47"}, {"Windows Server 2012 R2", "48"}, {"Windows Server 2016", "49"}, {"Windows Server 2019", "50"},
};
const ChoiceRow kAssetsHelper_getTypeDropdown[] = {
    {"Other", "0"}, {"Amazon", "1"}, {"Azure", "2"}, {"HyperV", "3"}, {"Virtualbox", "4"}, {"VMware", "5"}, {"Xen", "6"}, {"KVM", "7"}, {"Nutanix", "8"}, {"GoogleCloud", "9"},
};
const ChoiceRow kAssetsHelper_getPrefixDropdown[] = {
    {"Mr.", "0"}, {"Ms.", "1"}, {"Mrs.", "2"}, {"Miss.", "3"}, {"Dr.", "4"},
};
const ChoiceRow kAssetsHelper_getServerRolesDropdown[] = {
    {"Default", "0"}, {"Terminal", "1"}, {"VMware", "2"}, {"XenServer", "3"}, {"HyperV", "4"}, {"Domain", "5"}, {"Mail", "6"}, {"Exchange", "7"}, {"Print", "8"}, {"SQL", "9"}, {"Sharepoint", "10"}, {"File", "11"}, {"Citrix", "12"}, {"SBS", "13"}, {"Backup", "14"}, {"Web", "15"}, {"Application", "16"}, {"FTP", "17"}, {"Collaboration", "18"}, {"Proxy", "19"}, {"Game", "20"}, {"Fax", "21"}, {"Media", "22"}, {"Communications", "23"}, {"DC", "24"}, {"GPO", "25"}, {"DHCP", "26"}, {"DNS", "27"}, {"PDC", "28"}, {"ServerCore", "29"},
};

const ChoiceListDef kLists[] = {
    {"RDPTypeHelper", "getRdpTypeDropdown", &enumTypeOf<RDPType>, ChoiceValueKind::Position, kRDPTypeHelper_getRdpTypeDropdown},
    {"RDPVersionHelper", "getRdpVersionDropdown", &enumTypeOf<RDPVersion>, ChoiceValueKind::Position, kRDPVersionHelper_getRdpVersionDropdown},
    {"RDPVersionHelper", "getRdpVersionOstrelDropdown", &enumTypeOf<RDPVersion>, ChoiceValueKind::Position, kRDPVersionHelper_getRdpVersionOstrelDropdown},
    {"RDPClientSpecHelper", "getRdpClientSpecDropdown", &enumTypeOf<RDPClientSpec>, ChoiceValueKind::Position, kRDPClientSpecHelper_getRdpClientSpecDropdown},
    {"RDPNetworkConnectionTypeHelper", "getRdpNetworkConnectionTypeDropdown", &enumTypeOf<RDPNetworkConnectionType>, ChoiceValueKind::Position, kRDPNetworkConnectionTypeHelper_getRdpNetworkConnectionTypeDropdown},
    {"RDPScreenSizingModeHelper", "getRdpScreenSizingModeDropdown", &enumTypeOf<RDPScreenSizingMode>, ChoiceValueKind::Position, kRDPScreenSizingModeHelper_getRdpScreenSizingModeDropdown},
    {"ScreenSizeHelper", "getScreenSizeDropdown", &enumTypeOf<ScreenSize>, ChoiceValueKind::Position, kScreenSizeHelper_getScreenSizeDropdown},
    {"ScreenColorHelper", "getScreenColorDropdown", &enumTypeOf<ScreenColor>, ChoiceValueKind::Position, kScreenColorHelper_getScreenColorDropdown},
    {"SoundHookHelper", "getSoundHookDropdown", &enumTypeOf<SoundHook>, ChoiceValueKind::Position, kSoundHookHelper_getSoundHookDropdown},
    {"AuthentificationLevelHelper", "getAuthentificationLevelDropdown", &enumTypeOf<AuthentificationLevel>, ChoiceValueKind::Position, kAuthentificationLevelHelper_getAuthentificationLevelDropdown},
    {"ReconnectModeHelper", "getReconnectModeDropdown", &enumTypeOf<ReconnectMode>, ChoiceValueKind::Position, kReconnectModeHelper_getReconnectModeDropdown},
    {"RDPLogOffMethodHelper", "getRdpLogOffMethodDropdown", &enumTypeOf<RDPLogOffMethod>, ChoiceValueKind::Position, kRDPLogOffMethodHelper_getRdpLogOffMethodDropdown},
    {"RDPGatewayUsageMethodSelectionHelper", "getRDPGatewayUsageMethodSelectionDropdown", &enumTypeOf<RDPGatewayUsageMethodSelection>, ChoiceValueKind::Position, kRDPGatewayUsageMethodSelectionHelper_getRDPGatewayUsageMethodSelectionDropdown},
    {"RDPGatewayCredentialsSourceHelper", "getRdpGatewayCredentialsSourceDropdown", &enumTypeOf<RDPGatewayCredentialsSource>, ChoiceValueKind::Position, kRDPGatewayCredentialsSourceHelper_getRdpGatewayCredentialsSourceDropdown},
    {"AlternateHostModeHelper", "getAlternateHostModeDropdownWithNone", &enumTypeOf<AlternateHostMode>, ChoiceValueKind::Position, kAlternateHostModeHelper_getAlternateHostModeDropdownWithNone},
    {"UserInterfaceHelper", "getDisplayDropdown", nullptr, ChoiceValueKind::Literal, kUserInterfaceHelper_getDisplayDropdown},
    {"UserInterfaceHelper", "getMonitorDropdown", &enumTypeOf<DisplayMonitor>, ChoiceValueKind::Position, kUserInterfaceHelper_getMonitorDropdown},
    {"UserInterfaceHelper", "getVirtualDesktopDropdown", &enumTypeOf<DisplayVirtualDesktop>, ChoiceValueKind::Position, kUserInterfaceHelper_getVirtualDesktopDropdown},
    {"VNCEncodingHelper", "getVNCEncodingDropdown", &enumTypeOf<VNCEncoding>, ChoiceValueKind::Position, kVNCEncodingHelper_getVNCEncodingDropdown},
    {"VNCColorDepthHelper", "getVNCColorDepthDropdown", &enumTypeOf<VNCColorDepth>, ChoiceValueKind::Position, kVNCColorDepthHelper_getVNCColorDepthDropdown},
    {"VNCCursorModeHelper", "getVNCCursorModeDropdown", &enumTypeOf<VNCCursorMode>, ChoiceValueKind::Position, kVNCCursorModeHelper_getVNCCursorModeDropdown},
    {"TeamViewerConnectionTypeHelper", "getTeamViewerConnectionTypeDropdown", &enumTypeOf<TeamViewerConnectionType>, ChoiceValueKind::Position, kTeamViewerConnectionTypeHelper_getTeamViewerConnectionTypeDropdown},
    {"WebBrowserApplicationHelper", "getWebBrowserApplicationDropdown", &enumTypeOf<WebBrowserApplication>, ChoiceValueKind::Position, kWebBrowserApplicationHelper_getWebBrowserApplicationDropdown},
    {"WebBrowserApplicationHelper", "getOstrelWebBrowserApplicationDropdownExtended", &enumTypeOf<WebBrowserApplication>, ChoiceValueKind::Position, kWebBrowserApplicationHelper_getOstrelWebBrowserApplicationDropdownExtended},
    {"WebBrowserApplicationHelper", "getOstrelWebBrowserApplicationDropdown", &enumTypeOf<WebBrowserApplication>, ChoiceValueKind::Position, kWebBrowserApplicationHelper_getOstrelWebBrowserApplicationDropdown},
    {"WebBrowserAuthenticationModeHelper", "getWebBrowserAuthenticationModeDropdown", &enumTypeOf<WebBrowserAuthenticationMode>, ChoiceValueKind::Position, kWebBrowserAuthenticationModeHelper_getWebBrowserAuthenticationModeDropdown},
    {"ConnectionUserNameFormatHelper", "getConnectionUserNameFormatDropdown", &enumTypeOf<ConnectionUserNameFormat>, ChoiceValueKind::Position, kConnectionUserNameFormatHelper_getConnectionUserNameFormatDropdown},
    {"AdvancedHelper", "getDefaultActionDropdown", &enumTypeOf<DefaultEntryAction>, ChoiceValueKind::Position, kAdvancedHelper_getDefaultActionDropdown},
    {"AdvancedHelper", "getOverrideDomainTypeDropdown", &enumTypeOf<DomainOverrideType>, ChoiceValueKind::Position, kAdvancedHelper_getOverrideDomainTypeDropdown},
    {"AdvancedHelper", "getTemplateSearchPathDropdown", &enumTypeOf<TemplateSearchPathMode>, ChoiceValueKind::Position, kAdvancedHelper_getTemplateSearchPathDropdown},
    {"AdvancedHelper", "getScopeDropdown", nullptr, ChoiceValueKind::Literal, kAdvancedHelper_getScopeDropdown},
    {"DefaultBooleanHelper", "getDefaultBooleanDropdown", &enumTypeOf<DefaultBoolean>, ChoiceValueKind::Position, kDefaultBooleanHelper_getDefaultBooleanDropdown},
    {"DocumentModeHelper", "getDocumentModeDropdown", &enumTypeOf<DocumentDataMode>, ChoiceValueKind::Position, kDocumentModeHelper_getDocumentModeDropdown},
    {"SecureNoteTypeHelper", "getSecureNoteTypeDropdown", &enumTypeOf<SecureNoteType>, ChoiceValueKind::Position, kSecureNoteTypeHelper_getSecureNoteTypeDropdown},
    {"OTPHashAlgorithmHelper", "getOTPHashAlgorithmDropdown", &enumTypeOf<OTPHashAlgorithm>, ChoiceValueKind::Position, kOTPHashAlgorithmHelper_getOTPHashAlgorithmDropdown},
    {"OTPCodeSizeHelper", "getOTPCodeSizeDropdown", &enumTypeOf<OTPCodeSize>, ChoiceValueKind::Position, kOTPCodeSizeHelper_getOTPCodeSizeDropdown},
    {"OTPUsageHelper", "getOTPUsageDropdown", &enumTypeOf<OTPCombineMode>, ChoiceValueKind::Position, kOTPUsageHelper_getOTPUsageDropdown},
    {"SessionRecordingHelper", "getFilenameDropdown", &enumTypeOf<SessionRecordingFileNameMode>, ChoiceValueKind::Position, kSessionRecordingHelper_getFilenameDropdown},
    {"SessionRecordingHelper", "getDestinationDropdown", &enumTypeOf<SessionRecordingDirectoryMode>, ChoiceValueKind::Position, kSessionRecordingHelper_getDestinationDropdown},
    {"SessionRecordingHelper", "getRecordingDropdown", &enumTypeOf<SessionRecordingTarget>, ChoiceValueKind::Position, kSessionRecordingHelper_getRecordingDropdown},
    {"SessionRecordingHelper", "getModeDropdown", &enumTypeOf<SessionRecordingMode>, ChoiceValueKind::Position, kSessionRecordingHelper_getModeDropdown},
    {"TemporaryAccessDurationLengthHelper", "getTemporaryAccessDurationLengthDropdown", nullptr, ChoiceValueKind::Literal, kTemporaryAccessDurationLengthHelper_getTemporaryAccessDurationLengthDropdown},
    {"TerminalEncodingHelper", "getScreenSizeDropdown", &enumTypeOf<TerminalEncoding>, ChoiceValueKind::Position, kTerminalEncodingHelper_getScreenSizeDropdown},
    {"TerminalFunctionKeysModeHelper", "getTerminalFunctionKeysModeDropdown", &enumTypeOf<TerminalFunctionKeysMode>, ChoiceValueKind::Position, kTerminalFunctionKeysModeHelper_getTerminalFunctionKeysModeDropdown},
    {"TerminalHomeEndKeyModeHelper", "getTerminalHomeEndKeyModeDropdown", &enumTypeOf<TerminalHomeEndKeyMode>, ChoiceValueKind::Position, kTerminalHomeEndKeyModeHelper_getTerminalHomeEndKeyModeDropdown},
    {"TerminalBackspaceKeyModeHelper", "getTerminalBackspaceKeyModeDropdown", &enumTypeOf<TerminalBackspaceKeyMode>, ChoiceValueKind::Position, kTerminalBackspaceKeyModeHelper_getTerminalBackspaceKeyModeDropdown},
    {"TerminalCursorKeyModeHelper", "getTerminalCursorKeyModeDropdown", &enumTypeOf<TerminalCursorKeyMode>, ChoiceValueKind::Position, kTerminalCursorKeyModeHelper_getTerminalCursorKeyModeDropdown},
    {"TerminalKeypadModeHelper", "getTerminalKeypadModeDropdown", &enumTypeOf<TerminalKeypadMode>, ChoiceValueKind::Position, kTerminalKeypadModeHelper_getTerminalKeypadModeDropdown},
    {"TerminalBellModeHelper", "getTerminalBellModeDropdown", &enumTypeOf<TerminalBellMode>, ChoiceValueKind::Position, kTerminalBellModeHelper_getTerminalBellModeDropdown},
    {"TerminalCursorTypeHelper", "getTerminalCursorTypeDropdown", &enumTypeOf<TerminalCursorType>, ChoiceValueKind::Position, kTerminalCursorTypeHelper_getTerminalCursorTypeDropdown},
    {"TerminalLocalEchoHelper", "getTerminalLocalEchoDropdown", &enumTypeOf<TerminalLocalEcho>, ChoiceValueKind::Position, kTerminalLocalEchoHelper_getTerminalLocalEchoDropdown},
    {"TerminalAutoWrapHelper", "getTerminalAutoWrapDropdown", &enumTypeOf<TerminalAutoWrap>, ChoiceValueKind::Position, kTerminalAutoWrapHelper_getTerminalAutoWrapDropdown},
    {"TerminalDisconnectActionHelper", "getTerminalDisconnectActionDropdown", &enumTypeOf<TerminalDisconnectAction>, ChoiceValueKind::Position, kTerminalDisconnectActionHelper_getTerminalDisconnectActionDropdown},
    {"TerminalLogModeHelper", "getTerminalLogModeDropdown", &enumTypeOf<TerminalLogMode>, ChoiceValueKind::Position, kTerminalLogModeHelper_getTerminalLogModeDropdown},
    {"TerminalLogOverwriteModeHelper", "getTerminalLogOverwriteModeDropdown", &enumTypeOf<TerminalLogOverwriteMode>, ChoiceValueKind::Position, kTerminalLogOverwriteModeHelper_getTerminalLogOverwriteModeDropdown},
    {"LogPathTypeHelper", "getLogPathTypeDropdown", &enumTypeOf<TerminalLogPathType>, ChoiceValueKind::Position, kLogPathTypeHelper_getLogPathTypeDropdown},
    {"TelnetTerminalDnsLookupTypeHelper", "getTelnetTerminalDnsLookupTypeDropdown", &enumTypeOf<TelnetTerminalDnsLookupType>, ChoiceValueKind::Position, kTelnetTerminalDnsLookupTypeHelper_getTelnetTerminalDnsLookupTypeDropdown},
    {"TelnetTerminalProxyTypeHelper", "getTelnetTerminalProxyTypeDropdown", &enumTypeOf<TelnetTerminalProxyType>, ChoiceValueKind::Position, kTelnetTerminalProxyTypeHelper_getTelnetTerminalProxyTypeDropdown},
    {"TelnetTerminalProxyTypeHelper", "getTelnetTerminalProxyTypeSocksOnlyDropdown", &enumTypeOf<TelnetTerminalProxyType>, ChoiceValueKind::Position, kTelnetTerminalProxyTypeHelper_getTelnetTerminalProxyTypeSocksOnlyDropdown},
    {"AlgorithmSupportModeHelper", "getAlgorithmSupportModeDropdown", &enumTypeOf<TerminalAlgorithmSupportMode>, ChoiceValueKind::Position, kAlgorithmSupportModeHelper_getAlgorithmSupportModeDropdown},
    {"InternetProtocolHelper", "getInternetProtocolDropdown", &enumTypeOf<InternetProtocol>, ChoiceValueKind::Position, kInternetProtocolHelper_getInternetProtocolDropdown},
    {"PrivateKeyTypeHelper", "getPrivateKeyTypeDropdownWithFourOptions", &enumTypeOf<PrivateKeyType>, ChoiceValueKind::Position, kPrivateKeyTypeHelper_getPrivateKeyTypeDropdownWithFourOptions},
    {"PrivateKeyTypeHelper", "getPrivateKeyTypeNewDropdownWithFourOptions", &enumTypeOf<PrivateKeyType>, ChoiceValueKind::Position, kPrivateKeyTypeHelper_getPrivateKeyTypeNewDropdownWithFourOptions},
    {"PrivateKeyTypeHelper", "getPrivateKeyTypeDropdownWithFourOptionsNames", &enumTypeOf<PrivateKeyType>, ChoiceValueKind::Name, kPrivateKeyTypeHelper_getPrivateKeyTypeDropdownWithFourOptionsNames},
    {"PrivateKeyTypeHelper", "getPrivateKeyCertificateTypeDropdownOptions", &enumTypeOf<PrivateKeyCertificateType>, ChoiceValueKind::Position, kPrivateKeyTypeHelper_getPrivateKeyCertificateTypeDropdownOptions},
    {"SmartCardCertificateMethodHelper", "getSmartCardCertificateMethodDropdown", &enumTypeOf<SmartCardCertificateMethod>, ChoiceValueKind::Position, kSmartCardCertificateMethodHelper_getSmartCardCertificateMethodDropdown},
    {"PortForwardModeHelper", "getPortForwardModeDropdown", &enumTypeOf<PortForwardMode>, ChoiceValueKind::Position, kPortForwardModeHelper_getPortForwardModeDropdown},
    {"PortForwardModeHelper", "getPortForwardModeDropdownWithNames", &enumTypeOf<PortForwardMode>, ChoiceValueKind::Name, kPortForwardModeHelper_getPortForwardModeDropdownWithNames},
    {"X11AuthenticationProtocolHelper", "getX11AuthenticationProtocolDropdownWithTwoOptions", &enumTypeOf<X11AuthenticationProtocol>, ChoiceValueKind::Position, kX11AuthenticationProtocolHelper_getX11AuthenticationProtocolDropdownWithTwoOptions},
    {"ProtocolsServerTypeHelper", "getProtocolsServerTypeDropdown", &enumTypeOf<ProtocolsServerType>, ChoiceValueKind::Position, kProtocolsServerTypeHelper_getProtocolsServerTypeDropdown},
    {"ProxyTunnelTypeHelper", "getProxyTunnelTypeDropdown", &enumTypeOf<ProxyTunnelType>, ChoiceValueKind::Position, kProxyTunnelTypeHelper_getProxyTunnelTypeDropdown},
    {"FtpProxyTypeHelper", "getFtpProxyTypeDropdown", &enumTypeOf<FtpProxyType>, ChoiceValueKind::Position, kFtpProxyTypeHelper_getFtpProxyTypeDropdown},
    {"ProxyModeHelper", "getProxyModeDropdownWith2Options", &enumTypeOf<ProxyMode>, ChoiceValueKind::Position, kProxyModeHelper_getProxyModeDropdownWith2Options},
    {"VPNTunnelGatewayHelper", "getTypeDropdown", &enumTypeOf<VPNApplication>, ChoiceValueKind::Position, kVPNTunnelGatewayHelper_getTypeDropdown},
    {"VPNTunnelGatewayHelper", "getConnectDropdown", &enumTypeOf<VPNMode>, ChoiceValueKind::Position, kVPNTunnelGatewayHelper_getConnectDropdown},
    {"VPNTunnelGatewayHelper", "getCloseModeDropdown", &enumTypeOf<VPNCloseMode>, ChoiceValueKind::Position, kVPNTunnelGatewayHelper_getCloseModeDropdown},
    {"AssetsHelper", "getOSDropdown", nullptr, ChoiceValueKind::Literal, kAssetsHelper_getOSDropdown},
    {"AssetsHelper", "getTypeDropdown", nullptr, ChoiceValueKind::Literal, kAssetsHelper_getTypeDropdown},
    {"AssetsHelper", "getPrefixDropdown", nullptr, ChoiceValueKind::Literal, kAssetsHelper_getPrefixDropdown},
    {"AssetsHelper", "getServerRolesDropdown", nullptr, ChoiceValueKind::Literal, kAssetsHelper_getServerRolesDropdown},
};

const ChoiceListDef& list(int index)
{
    return kLists[index];
}

} // namespace

std::span<const ChoiceListDef> ChoiceLists::all()
{
    return kLists;
}

QList<DropdownValue> ChoiceLists::build(const ChoiceListDef& list)
{
    QList<DropdownValue> choices;
    choices.reserve(qsizetype(list.rows.size()));
    for (const ChoiceRow& row : list.rows) {
        QString value;
        switch (list.kind) {
        case ChoiceValueKind::Position: {
            const EnumType& type = list.enumType();
            value = QString::number(type.positionOf(type.memberNamed(row.value)->code));
            break;
        }
        case ChoiceValueKind::Name:
        case ChoiceValueKind::Literal:
            value = QString::fromUtf8(row.value);
            break;
        }
        choices.append(DropdownValue(QString::fromUtf8(row.label), value));
    }
    return choices;
}

QList<DropdownValue> RDPTypeHelper::getRdpTypeDropdown() { return ChoiceLists::build(list(0)); }
QList<DropdownValue> RDPVersionHelper::getRdpVersionDropdown() { return ChoiceLists::build(list(1)); }
QList<DropdownValue> RDPVersionHelper::getRdpVersionOstrelDropdown() { return ChoiceLists::build(list(2)); }
QList<DropdownValue> RDPClientSpecHelper::getRdpClientSpecDropdown() { return ChoiceLists::build(list(3)); }
QList<DropdownValue> RDPNetworkConnectionTypeHelper::getRdpNetworkConnectionTypeDropdown() { return ChoiceLists::build(list(4)); }
QList<DropdownValue> RDPScreenSizingModeHelper::getRdpScreenSizingModeDropdown() { return ChoiceLists::build(list(5)); }
QList<DropdownValue> ScreenSizeHelper::getScreenSizeDropdown() { return ChoiceLists::build(list(6)); }
QList<DropdownValue> ScreenColorHelper::getScreenColorDropdown() { return ChoiceLists::build(list(7)); }
QList<DropdownValue> SoundHookHelper::getSoundHookDropdown() { return ChoiceLists::build(list(8)); }
QList<DropdownValue> AuthentificationLevelHelper::getAuthentificationLevelDropdown() { return ChoiceLists::build(list(9)); }
QList<DropdownValue> ReconnectModeHelper::getReconnectModeDropdown() { return ChoiceLists::build(list(10)); }
QList<DropdownValue> RDPLogOffMethodHelper::getRdpLogOffMethodDropdown() { return ChoiceLists::build(list(11)); }
QList<DropdownValue> RDPGatewayUsageMethodSelectionHelper::getRDPGatewayUsageMethodSelectionDropdown() { return ChoiceLists::build(list(12)); }
QList<DropdownValue> RDPGatewayCredentialsSourceHelper::getRdpGatewayCredentialsSourceDropdown() { return ChoiceLists::build(list(13)); }
QList<DropdownValue> AlternateHostModeHelper::getAlternateHostModeDropdownWithNone() { return ChoiceLists::build(list(14)); }
QList<DropdownValue> UserInterfaceHelper::getDisplayDropdown() { return ChoiceLists::build(list(15)); }
QList<DropdownValue> UserInterfaceHelper::getMonitorDropdown() { return ChoiceLists::build(list(16)); }
QList<DropdownValue> UserInterfaceHelper::getVirtualDesktopDropdown() { return ChoiceLists::build(list(17)); }
QList<DropdownValue> VNCEncodingHelper::getVNCEncodingDropdown() { return ChoiceLists::build(list(18)); }
QList<DropdownValue> VNCColorDepthHelper::getVNCColorDepthDropdown() { return ChoiceLists::build(list(19)); }
QList<DropdownValue> VNCCursorModeHelper::getVNCCursorModeDropdown() { return ChoiceLists::build(list(20)); }
QList<DropdownValue> TeamViewerConnectionTypeHelper::getTeamViewerConnectionTypeDropdown() { return ChoiceLists::build(list(21)); }
QList<DropdownValue> WebBrowserApplicationHelper::getWebBrowserApplicationDropdown() { return ChoiceLists::build(list(22)); }
QList<DropdownValue> WebBrowserApplicationHelper::getOstrelWebBrowserApplicationDropdownExtended() { return ChoiceLists::build(list(23)); }
QList<DropdownValue> WebBrowserApplicationHelper::getOstrelWebBrowserApplicationDropdown() { return ChoiceLists::build(list(24)); }
QList<DropdownValue> WebBrowserAuthenticationModeHelper::getWebBrowserAuthenticationModeDropdown() { return ChoiceLists::build(list(25)); }
QList<DropdownValue> ConnectionUserNameFormatHelper::getConnectionUserNameFormatDropdown() { return ChoiceLists::build(list(26)); }
QList<DropdownValue> AdvancedHelper::getDefaultActionDropdown() { return ChoiceLists::build(list(27)); }
QList<DropdownValue> AdvancedHelper::getOverrideDomainTypeDropdown() { return ChoiceLists::build(list(28)); }
QList<DropdownValue> AdvancedHelper::getTemplateSearchPathDropdown() { return ChoiceLists::build(list(29)); }
QList<DropdownValue> AdvancedHelper::getScopeDropdown() { return ChoiceLists::build(list(30)); }
QList<DropdownValue> DefaultBooleanHelper::getDefaultBooleanDropdown() { return ChoiceLists::build(list(31)); }
QList<DropdownValue> DocumentModeHelper::getDocumentModeDropdown() { return ChoiceLists::build(list(32)); }
QList<DropdownValue> SecureNoteTypeHelper::getSecureNoteTypeDropdown() { return ChoiceLists::build(list(33)); }
QList<DropdownValue> OTPHashAlgorithmHelper::getOTPHashAlgorithmDropdown() { return ChoiceLists::build(list(34)); }
QList<DropdownValue> OTPCodeSizeHelper::getOTPCodeSizeDropdown() { return ChoiceLists::build(list(35)); }
QList<DropdownValue> OTPUsageHelper::getOTPUsageDropdown() { return ChoiceLists::build(list(36)); }
QList<DropdownValue> SessionRecordingHelper::getFilenameDropdown() { return ChoiceLists::build(list(37)); }
QList<DropdownValue> SessionRecordingHelper::getDestinationDropdown() { return ChoiceLists::build(list(38)); }
QList<DropdownValue> SessionRecordingHelper::getRecordingDropdown() { return ChoiceLists::build(list(39)); }
QList<DropdownValue> SessionRecordingHelper::getModeDropdown() { return ChoiceLists::build(list(40)); }
QList<DropdownValue> TemporaryAccessDurationLengthHelper::getTemporaryAccessDurationLengthDropdown() { return ChoiceLists::build(list(41)); }
QList<DropdownValue> TerminalEncodingHelper::getScreenSizeDropdown() { return ChoiceLists::build(list(42)); }
QList<DropdownValue> TerminalFunctionKeysModeHelper::getTerminalFunctionKeysModeDropdown() { return ChoiceLists::build(list(43)); }
QList<DropdownValue> TerminalHomeEndKeyModeHelper::getTerminalHomeEndKeyModeDropdown() { return ChoiceLists::build(list(44)); }
QList<DropdownValue> TerminalBackspaceKeyModeHelper::getTerminalBackspaceKeyModeDropdown() { return ChoiceLists::build(list(45)); }
QList<DropdownValue> TerminalCursorKeyModeHelper::getTerminalCursorKeyModeDropdown() { return ChoiceLists::build(list(46)); }
QList<DropdownValue> TerminalKeypadModeHelper::getTerminalKeypadModeDropdown() { return ChoiceLists::build(list(47)); }
QList<DropdownValue> TerminalBellModeHelper::getTerminalBellModeDropdown() { return ChoiceLists::build(list(48)); }
QList<DropdownValue> TerminalCursorTypeHelper::getTerminalCursorTypeDropdown() { return ChoiceLists::build(list(49)); }
QList<DropdownValue> TerminalLocalEchoHelper::getTerminalLocalEchoDropdown() { return ChoiceLists::build(list(50)); }
QList<DropdownValue> TerminalAutoWrapHelper::getTerminalAutoWrapDropdown() { return ChoiceLists::build(list(51)); }
QList<DropdownValue> TerminalDisconnectActionHelper::getTerminalDisconnectActionDropdown() { return ChoiceLists::build(list(52)); }
QList<DropdownValue> TerminalLogModeHelper::getTerminalLogModeDropdown() { return ChoiceLists::build(list(53)); }
QList<DropdownValue> TerminalLogOverwriteModeHelper::getTerminalLogOverwriteModeDropdown() { return ChoiceLists::build(list(54)); }
QList<DropdownValue> LogPathTypeHelper::getLogPathTypeDropdown() { return ChoiceLists::build(list(55)); }
QList<DropdownValue> TelnetTerminalDnsLookupTypeHelper::getTelnetTerminalDnsLookupTypeDropdown() { return ChoiceLists::build(list(56)); }
QList<DropdownValue> TelnetTerminalProxyTypeHelper::getTelnetTerminalProxyTypeDropdown() { return ChoiceLists::build(list(57)); }
QList<DropdownValue> TelnetTerminalProxyTypeHelper::getTelnetTerminalProxyTypeSocksOnlyDropdown() { return ChoiceLists::build(list(58)); }
QList<DropdownValue> AlgorithmSupportModeHelper::getAlgorithmSupportModeDropdown() { return ChoiceLists::build(list(59)); }
QList<DropdownValue> InternetProtocolHelper::getInternetProtocolDropdown() { return ChoiceLists::build(list(60)); }
QList<DropdownValue> PrivateKeyTypeHelper::getPrivateKeyTypeDropdownWithFourOptions() { return ChoiceLists::build(list(61)); }
QList<DropdownValue> PrivateKeyTypeHelper::getPrivateKeyTypeNewDropdownWithFourOptions() { return ChoiceLists::build(list(62)); }
QList<DropdownValue> PrivateKeyTypeHelper::getPrivateKeyTypeDropdownWithFourOptionsNames() { return ChoiceLists::build(list(63)); }
QList<DropdownValue> PrivateKeyTypeHelper::getPrivateKeyCertificateTypeDropdownOptions() { return ChoiceLists::build(list(64)); }
QList<DropdownValue> SmartCardCertificateMethodHelper::getSmartCardCertificateMethodDropdown() { return ChoiceLists::build(list(65)); }
QList<DropdownValue> PortForwardModeHelper::getPortForwardModeDropdown() { return ChoiceLists::build(list(66)); }
QList<DropdownValue> PortForwardModeHelper::getPortForwardModeDropdownWithNames() { return ChoiceLists::build(list(67)); }
QList<DropdownValue> X11AuthenticationProtocolHelper::getX11AuthenticationProtocolDropdownWithTwoOptions() { return ChoiceLists::build(list(68)); }
QList<DropdownValue> ProtocolsServerTypeHelper::getProtocolsServerTypeDropdown() { return ChoiceLists::build(list(69)); }
QList<DropdownValue> ProxyTunnelTypeHelper::getProxyTunnelTypeDropdown() { return ChoiceLists::build(list(70)); }
QList<DropdownValue> FtpProxyTypeHelper::getFtpProxyTypeDropdown() { return ChoiceLists::build(list(71)); }
QList<DropdownValue> ProxyModeHelper::getProxyModeDropdownWith2Options() { return ChoiceLists::build(list(72)); }
QList<DropdownValue> VPNTunnelGatewayHelper::getTypeDropdown() { return ChoiceLists::build(list(73)); }
QList<DropdownValue> VPNTunnelGatewayHelper::getConnectDropdown() { return ChoiceLists::build(list(74)); }
QList<DropdownValue> VPNTunnelGatewayHelper::getCloseModeDropdown() { return ChoiceLists::build(list(75)); }
QList<DropdownValue> AssetsHelper::getOSDropdown() { return ChoiceLists::build(list(76)); }
QList<DropdownValue> AssetsHelper::getTypeDropdown() { return ChoiceLists::build(list(77)); }
QList<DropdownValue> AssetsHelper::getPrefixDropdown() { return ChoiceLists::build(list(78)); }
QList<DropdownValue> AssetsHelper::getServerRolesDropdown() { return ChoiceLists::build(list(79)); }

int RDPLogOffMethodHelper::getDropdownIndex(RDPLogOffMethod method)
{
    const RDPLogOffMethod shown = method == RDPLogOffMethod::PelqAgent ? RDPLogOffMethod::QuenduvarAgent : method;
    const QString key = QString::number(enumPosition(shown));
    const QList<DropdownValue> choices = getRdpLogOffMethodDropdown();
    for (qsizetype i = 0; i < choices.size(); ++i) {
        if (choices[i].value == key)
            return int(i);
    }
    return 0;
}

} // namespace models
