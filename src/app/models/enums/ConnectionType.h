#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ConnectionType(X)                                                                                    \
    X(Undefined, 0) X(RDPConfigured, 1) X(RDPFilename, 2) X(CommandLine, 3) X(VNC, 4) X(WebBrowser, 5) X(LogMeIn, 6) \
    X(TeamViewer, 7) X(Putty, 8) X(Ftp, 9) X(VirtualPC, 10) X(Radmin, 11) X(Dameware, 12) X(VMWare, 13)              \
    X(PCAnywhere, 14) X(ICA, 15) X(XWindow, 16) X(HyperV, 17) X(AddOn, 18) X(RemoteAssistance, 19) X(VPN, 20)        \
    X(VirtualBox, 21) X(VMRC, 22) X(XenServer, 23) X(WindowsVirtualPC, 24) X(Group, 25) X(Credential, 26)            \
    X(HpRgs, 27) X(AIAssistant, 28) X(ApplicationTool, 29) X(SessionTool, 30) X(Contact, 31) X(DataEntry, 32)        \
    X(DataReport, 33) X(Agent, 34) X(HostList, 35) X(DropBox, 36) X(S3, 37) X(AzureStorage, 38) X(CitrixWeb, 39)     \
    X(PowerShell, 40) X(HostSessionTool, 41) X(Shortcut, 42) X(IntelAMT, 43) X(Azure, 44) X(Document, 45)            \
    X(VMWareConsole, 46) X(InventoryReport, 47) X(SkyDrive, 48) X(ScreenConnect, 49) X(AzureTableStorage, 50)        \
    X(AzureQueueStorage, 51) X(TemplateGroup, 52) X(Host, 53) X(Database, 54) X(Customer, 55) X(ADConsole, 56)       \
    X(Aws, 57) X(SNMPReport, 58) X(Sync, 59) X(Gateway, 60) X(PlayList, 61) X(TerminalConsole, 62) X(PSExec, 63)     \
    X(AppleRemoteDesktop, 64) X(Spiceworks, 65) X(DeskRoll, 66) X(SecureCRT, 67) X(Iterm, 68) X(ServiceNow, 69)      \
    X(Splunk, 70) X(PortForward, 71) X(TeamViewerConsole, 72) X(Jira, 73) X(Telnet, 74) X(Serial, 75)                \
    X(SSHTunnel, 76) X(SSHShell, 77) X(ResetPassword, 78) X(Halmor, 79) X(ControlUp, 80) X(DataSource, 81)           \
    X(ChromeRemoteDesktop, 82) X(RDCommander, 83) X(IDrac, 84) X(Ilo, 85) X(WebDav, 86)                              \
    X(BeyondTrustPasswordSafeConsole, 87) X(MsSQLServerConsole, 88) X(FtpNative, 89) X(PowerShellRemoteConsole, 90)  \
    X(ProxyTunnel, 91) X(Root, 92) X(BeyondTrustPasswordSafe, 93) X(FileExplorer, 94) X(Scp, 95) X(Sftp, 96)         \
    X(AzureBlobStorage, 97) X(TFtp, 98) X(GoToAssist, 99) X(IPTable, 100) X(Varnex, 101) X(GoogleDrive, 102)         \
    X(GoogleCloud, 103) X(NoVNC, 104) X(Splashtop, 105) X(JumpDesktop, 106) X(BoxNet, 107) X(MSPAnywhere, 108)       \
    X(Repository, 109) X(CyberArkPSM, 110) X(CloudBerryRemoteAssistant, 111) X(ITGlue, 112) X(SmartFolder, 113)      \
    X(CyberArkJump, 114) X(WindowsAdminCenter, 115) X(QuenduvarGateway, 116) X(ProxmoxConsole, 117)                  \
    X(RDGatewayConsole, 118) X(CyberArkDashboard, 119) X(OstrelPamDashboard, 120) X(SMB, 121)                        \
    X(AppleRemoteManagement, 122) X(RustDesk, 123) X(PAM, 124) X(TakeControl, 125) X(CustomImage, 126)               \
    X(AzureBastion, 127) X(WindowsTerminal, 128) X(QuenduvarGatewayTunnel, 129) X(UnixTerminal, 130)                 \
    X(SSHKeyDashboard, 131) X(CyberArkAccount, 132) X(CyberArkMachine, 133) X(DellRemoteAccessController, 134)       \
    X(AzurePIM, 135) X(ScriptDashboard, 136) X(HPIntegratedLightsOut, 137) X(TN3270, 138) X(SplashtopDashboard, 139) \
    X(NativeApplicationLogin, 140) X(EntraIDConsole, 141) X(NiceDCV, 142) X(RDPOverDelineaSecretServerProxy, 143)    \
    X(SSHOverDelineaSecretServerProxy, 144) X(PAMProvider, 145) X(IBM5250, 146) X(CyberArkPSMProxy, 147)             \
    X(CyberArkSIA, 148) X(PAMScriptConfiguration, 149) X(None, 150) X(GoogleWorkspace, 151)                          \
    X(AWSIdentityAccessManagementConsole, 152) X(BeyondTrustAdminSession, 153) X(NutanixConsole, 154)                \
    X(TicketingServiceNowDashboard, 155) X(SynchronizerCustom, 156) X(SalesforceCloudConsole, 157) X(ControlR, 158)  \
    X(GetScreen, 159) X(PowerShellUniversal, 160) X(DockerManagement, 161) X(Spice, 162) X(Internal, 163)            \
    X(TicketingJiraDashboard, 164) X(TicketingHaloPSADashboard, 165) X(DnsDashboard, 166)
QV_DECLARE_ENUM(ConnectionType)

} // namespace models
