#include "models/ConnectionTypeResolverHelper.h"

#include "core/Translate.h"
#include "models/Connection.h"
#include "models/ostrel/PartialConnectionModel.h"

#include <QSet>

namespace models {

namespace {

QString nameOf(ConnectionType type)
{
    const auto name = enumMemberName(type);
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

template <class E>
std::optional<QString> memberName(std::optional<E> value)
{
    if (!value)
        return std::nullopt;
    const auto name = enumMemberName(*value);
    if (name.empty())
        return std::nullopt;
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// Types whose key is "lbl" followed by their name.
const QSet<QString>& lblPrefixedTypes()
{
    static const QSet<QString> names = {
        "RDPFilename", "XenServer", "AIAssistant", "ApplicationTool", "Contact", "DataEntry", "DataReport", "Agent",
        "HostList", "DropBox", "AzureStorage", "CitrixWeb", "HostSessionTool", "Shortcut", "Document",
        "VMWareConsole", "InventoryReport", "SkyDrive", "AzureQueueStorage", "TemplateGroup", "Host", "Database",
        "Customer", "ADConsole", "SNMPReport", "TerminalConsole", "TeamViewerConsole", "SSHTunnel", "SSHShell",
        "ResetPassword", "Root", "FileExplorer", "IPTable", "SmartFolder", "ProxmoxConsole", "RDGatewayConsole",
        "CyberArkDashboard", "CustomImage", "QuenduvarGatewayTunnel", "UnixTerminal", "AzurePIM", "ScriptDashboard",
        "SplashtopDashboard", "NativeApplicationLogin", "EntraIDConsole", "RDPOverDelineaSecretServerProxy",
        "SSHOverDelineaSecretServerProxy", "CyberArkPSMProxy", "PAMScriptConfiguration", "None",
        "AWSIdentityAccessManagementConsole", "BeyondTrustAdminSession", "NutanixConsole",
        "TicketingServiceNowDashboard", "SynchronizerCustom", "SalesforceCloudConsole", "DockerManagement",
        "Internal"};
    return names;
}

// Types whose key goes through the fallback rule.
const QSet<QString>& fallbackTypes()
{
    static const QSet<QString> names = {"GoogleCloud", "GoogleDrive", "TicketingHaloPSADashboard"};
    return names;
}

// Types with a key of their own; the second column tells whether the connection-type
// resource map holds it too.
struct ExplicitKey {
    const char* key;
    bool inResourceMap;
};

const QHash<QString, ExplicitKey>& explicitTypeKeys()
{
    static const QHash<QString, ExplicitKey> keys = {
        {"Undefined", {"lblUnknown", false}},
        {"RDPConfigured", {"lblRDPMicrosoftRemoteDesktop", true}},
        {"CommandLine", {"lblCommandLineExternalApplication", false}},
        {"WebBrowser", {"lblWebsite", true}},
        {"Ftp", {"ConnectionType_Ftp", false}},
        {"Dameware", {"DameWareMRC", false}},
        {"VMWare", {"ConnectionType_VMWare", false}},
        {"HyperV", {"lblMicrosoftHyperVDashboard", false}},
        {"AddOn", {"lblAddOnType", true}},
        {"VPN", {"lblVPNTunnelGateway", false}},
        {"Group", {"lblFolder", false}},
        {"Credential", {"lblCredentialEntry", false}},
        {"SessionTool", {"lblMacroScriptTool", false}},
        {"S3", {"lblAmazonS3Explorer", true}},
        {"PowerShell", {"lblPowerShellTerminalLocal", false}},
        {"IntelAMT", {"IntelAMTKVM", false}},
        {"Azure", {"lblMicrosoftAzureDashboard", false}},
        {"AzureTableStorage", {"lblMicrosoftAzureTableStorageExplorer", true}},
        {"Aws", {"lblAmazonAWSDashboard", true}},
        {"Sync", {"lblSynchronizer", true}},
        {"Gateway", {"RDPGateway", false}},
        {"PlayList", {"lblPlaylist", true}},
        {"PortForward", {"lblSshPortForward", false}},
        {"Serial", {"lblSerialPort", false}},
        {"DataSource", {"lblAtelionShortcut", false}},
        {"IDrac", {"lblDellIDRACWeb", true}},
        {"Ilo", {"lblHPILOWeb", true}},
        {"BeyondTrustPasswordSafeConsole", {"lblBeyondTrustPasswordSafeDashboard", true}},
        {"MsSQLServerConsole", {"SqlDataSource", true}},
        {"PowerShellRemoteConsole", {"lblPowerShellTerminalRemote", true}},
        {"ProxyTunnel", {"lblProxyTunnelHTTPSOCKS4SOCKS4ASOCKS5", false}},
        {"Scp", {"SCP", true}},
        {"Sftp", {"SFTP", true}},
        {"AzureBlobStorage", {"AzureBlobStorageExplorer", true}},
        {"TFtp", {"TFTP", true}},
        {"Varnex", {"QuenduvarCloud", false}},
        {"Repository", {"lblVaultShortcut", false}},
        {"CyberArkPSM", {"lblCyberArkPSMConnection", false}},
        {"CyberArkJump", {"CyberArkPSMServer", true}},
        {"OstrelPamDashboard", {"lblQuenduvarPAMDashboard", true}},
        {"SSHKeyDashboard", {"lblViewSSHKeyDashboard", true}},
        {"CyberArkAccount", {"lblAccount", true}},
        {"CyberArkMachine", {"lblMachine", true}},
        {"PAMProvider", {"lblPamProvider", true}},
        {"TicketingJiraDashboard", {"lblJiraTicketingDashboard", true}},
        {"DnsDashboard", {"lblDNSDashboard", true}},
    };
    return keys;
}

const QHash<QString, QString>& connectionTypeResourceMap()
{
    static const QHash<QString, QString> map = [] {
        QHash<QString, QString> m;
        for (auto it = explicitTypeKeys().begin(); it != explicitTypeKeys().end(); ++it)
            if (it->inResourceMap)
                m.insert(it.key(), QString::fromLatin1(it->key));
        for (const char* own : {"VirtualPC", "PCAnywhere", "RemoteAssistance", "WindowsVirtualPC", "HpRgs",
                                "SecureCRT", "Iterm", "ServiceNow", "RDCommander", "GoToAssist", "NoVNC", "Splashtop",
                                "MSPAnywhere", "RustDesk", "TakeControl", "TN3270", "NiceDCV", "IBM5250", "Spice"})
            m.insert(QString::fromLatin1(own), QString::fromLatin1(own));
        return m;
    }();
    return map;
}

const QHash<QString, QString> kDataEntryMap = {
    {"Alarm", "lblAlarmCodes"},
    {"BankInfo", "lblBankAccount"},
    {"Wifi", "lblWIFIInformation"},
    {"ApplicationSendKey", "lblApplicationSendKeysLegacy"},
    {"DoorEntryCode", "lblDoorCodes"},
    {"ITAsset", "lblITAssetPrinterMonitorCable"},
    {"IPList", "lblIPAddressList"},
    {"Firearm", "lblFirearmRegistration"},
};

const QHash<QString, QString> kCredentialMap = {
    {"AddOn", "lblConnectionAddon"},   {"DataVault", "DataVault"},
    {"ManagedEngine", "ManagedEngine"}, {"Passbolt", "Passbolt"},
    {"PassPortal", "Passportal"},      {"TrueKey", "TrueKey"},
    {"OnePasswordTeam", "OnePasswordTeam"}, {"TPAM", "TPAM"},
    {"VarnexPersonal", "VarnexPersonal"}, {"AccessCode", "lblSecret"},
    {"DropBoxPasswords", "DropBoxPasswords"}, {"AzurePim", "AzurePim"},
    {"JWT", "JWT"},                    {"PGP", "PGP"},
    {"LockSelf", "LockSelf"},
};

const QHash<QString, QString> kDocumentMap = {
    {"Dockerfile", "Dockerfile"}, {"Terraform", "Terraform"}, {"YAML", "YAML"}, {"Diagram", "lblDiagram"}};

const QHash<QString, QString> kSyncMap = {
    {"VMWare", "VMware"}, {"EC2", "EC2"}, {"KeePassXml", "KeePassXml"}, {"JAMF", "JAMF"}, {"NetBox", "NetBox"}};

const QHash<QString, QString> kVpnMap = {{"Cisco", "CiscoVPN"},
                                         {"SonicWall", "SonicWallVPN"},
                                         {"AddOn", "lblConnectionAddon"},
                                         {"ExistingProxyTunnel", "lblProxyTunnel"}};

const QHash<QString, QString> kSessionToolMap = {{"PowerShellLocal", "lblPowerShellScript"},
                                                 {"WASPPowerShell", "WASPPowerShell"},
                                                 {"AutoIT", "AutoIt"},
                                                 {"SSHCommandLine", "lblTerminalCommand"}};

// Subtype texts of server tree nodes; "Custom" is handled apart.
const QList<std::pair<QString, QString>> kPartialSubtypes = {
    {"Unknown", "lblUnknown"},
    {"Standalone", "lblStandalone"},
    {"LocalUser", "lblLocalUser"},
    {"DomainUser", "lblDomainUser"},
    {"DomainAdmin", "lblDomainAdmin"},
    {"SqlServer", "lblSqlServer"},
    {"Certificate", "lblCertificate"},
    {"WindowsLocalAccount", "lblWindowsLocalAccount"},
    {"AzureADUser", "lblAzureADUser"},
    {"MySqlUser", "lblMySqlUser"},
    {"OracleUser", "lblOracleUser"},
    {"CiscoHost", "lblCiscoHost"},
    {"Custom", QString()},
    {"Group", "lblFolder"},
    {"Folder", "lblFolder"},
    {"Root", "lblRoot"},
    {"PostgreSQL", "lblPostgreSQL"},
    {"AWSIAMUser", "lblAWSIAMUser"},
};

} // namespace

QString ConnectionTypeResolverHelper::getLabelWithFallback(const std::optional<QString>& name,
                                                           const QHash<QString, QString>& map)
{
    if (!name || name->isEmpty())
        return QString();
    auto it = map.find(*name);
    if (it != map.end())
        return *it;
    const QString lbl = QStringLiteral("lbl") + *name;
    if (appLocalizations_TranslationExist(lbl))
        return lbl;
    return *name;
}

QString ConnectionTypeResolverHelper::getCanonicalConnectionTypeKey(std::optional<ConnectionType> type)
{
    if (!type)
        return QStringLiteral("lblUnknown");
    const QString name = nameOf(*type);
    if (name.isEmpty())
        return QStringLiteral("lblUnknown");
    auto it = explicitTypeKeys().find(name);
    if (it != explicitTypeKeys().end())
        return QString::fromLatin1(it->key);
    if (lblPrefixedTypes().contains(name))
        return QStringLiteral("lbl") + name;
    if (fallbackTypes().contains(name))
        return getLabelWithFallback(name);
    return name;
}

std::optional<QString> ConnectionTypeResolverHelper::connectionTypeResourceKey(std::optional<ConnectionType> type)
{
    if (!type)
        return std::nullopt;
    auto it = connectionTypeResourceMap().find(nameOf(*type));
    if (it == connectionTypeResourceMap().end())
        return std::nullopt;
    return *it;
}

std::optional<QString> ConnectionTypeResolverHelper::dataEntryTypeResourceKey(
    std::optional<DataEntryConnectionType> type)
{
    const auto name = memberName(type);
    if (!name)
        return std::nullopt;
    auto it = kDataEntryMap.find(*name);
    if (it == kDataEntryMap.end())
        return std::nullopt;
    return *it;
}

QString ConnectionTypeResolverHelper::getConnectionTypeLabel(const Connection& connection)
{
    const std::optional<ConnectionType> type = connection.connectionType();
    if (type == ConnectionType::DataEntry) {
        const auto* dataEntry = connection.dataEntry();
        const RecordList* infos = dataEntry ? dataEntry->connectionTypeInfos() : nullptr;
        if (infos && !infos->isEmpty()) {
            const auto* first = infos->first().as<DataEntryConnectionTypeInfo>();
            std::optional<QString> name;
            if (first) {
                name = memberName(first->dataEntryConnectionType());
                if (!name)
                    name = first->data();
            }
            if (!name)
                name = connection.connectionSubType();
            return getLabelWithFallback(name, kDataEntryMap);
        }
    } else if (type == ConnectionType::Credential) {
        const auto* credentials = connection.credentials();
        const auto kind = credentials ? credentials->credentialType() : std::nullopt;
        if (!kind)
            return QStringLiteral("lblDefault");
        switch (*kind) {
        case CredentialResolverConnectionType::ChromePasswordManager:
        case CredentialResolverConnectionType::FirefoxPasswordManager:
            return QStringLiteral("lblCredentialRedirection");
        case CredentialResolverConnectionType::Mavrelon:
            return QStringLiteral("Mavrelon");
        case CredentialResolverConnectionType::X509:
            return QStringLiteral("lblX509Certificate");
        default:
            return getLabelWithFallback(memberName(kind), kCredentialMap);
        }
    } else if (type == ConnectionType::Document) {
        const auto* document = connection.document();
        if (const auto kind = memberName(document ? document->documentType() : std::nullopt))
            return getLabelWithFallback(kind, kDocumentMap);
    } else if (type == ConnectionType::Contact) {
        const auto* meta = connection.metaInformation();
        if (const auto kind = memberName(meta ? meta->contactType() : std::nullopt))
            return getLabelWithFallback(kind);
    } else if (type == ConnectionType::Sync) {
        const auto* sync = connection.sync();
        if (const auto kind = memberName(sync ? sync->syncType() : std::nullopt))
            return getLabelWithFallback(kind, kSyncMap);
    } else if (type == ConnectionType::VPN) {
        const auto* vpn = connection.vpn();
        if (const auto kind = memberName(vpn ? vpn->application() : std::nullopt))
            return getLabelWithFallback(kind, kVpnMap);
    } else if (type == ConnectionType::SessionTool) {
        const auto* tools = connection.tools();
        if (const auto kind = memberName(tools ? tools->connectionType() : std::nullopt))
            return getLabelWithFallback(kind, kSessionToolMap);
    } else if (type == ConnectionType::Ftp) {
        return QStringLiteral("FileZillaWinSCPFTP");
    } else if (type == ConnectionType::VMWare) {
        return QStringLiteral("VMWarePlayerWorkstationVSphere");
    }
    if (!type)
        return QString();
    return getLabelWithFallback(nameOf(*type), connectionTypeResourceMap());
}

QString ConnectionTypeResolverHelper::getConnectionTypeLabelFromPartialConnection(
    const PartialConnectionModel* connection)
{
    if (!connection)
        return QStringLiteral("lblUnknown");
    const std::optional<QString> subtype = connection->connectionSubType();
    if (!subtype)
        return QStringLiteral("lblUnknown");
    for (const auto& [text, key] : kPartialSubtypes) {
        if (*subtype != text)
            continue;
        if (text != QLatin1String("Custom"))
            return key;
        const Json data = connection->data();
        if (data.is_object()) {
            auto it = data.find("providerTemplateName");
            if (it != data.end() && it->is_string())
                return QString::fromStdString(it->get<std::string>());
        }
        return QStringLiteral("lblCustom");
    }
    return QStringLiteral("lblUnknown");
}

} // namespace models
