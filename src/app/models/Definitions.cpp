#include "models/Definitions.h"

#include <initializer_list>

namespace models {

namespace {

struct Section {
    const char* name;
    std::initializer_list<const char*> fields;
};

// Fields of a credentials record; the privileged-account dashboard repeats them under
// its "RDPOverride.Credentials".
constexpr std::initializer_list<const char*> kCredentialsFields = {
    "SafeAPIKey", "SafeAzureKeyVaultClientSecret", "SafeBeyondTrustPasswordSafeApplicationAPIKey",
    "SafeBeyondTrustPasswordSafePassword", "SafeBitwardenClientSecret", "SafeBitwardenPassword",
    "CentrifySafePassword", "SafeClientSecret", "SafeConnectionString", "CyberArkSafePassword",
    "SafeDashlanePassword", "SafeHashiCorpVaultPassword", "SafeHashiCorpVaultToken", "HuduSafeApiKey",
    "ITGlueSafeApiKey", "ITPortalSafeApiKey", "SafeKasperskyMasterPassword", "SafeKasperskyPassword",
    "SafeKeePassPassword", "SafeKeeperPassword", "LAPSHostSafePassword", "LastPassSafePassword",
    "SafeMatesoPasswordSafePassword", "OnePasswordDatabaseSafePassword", "OnePasswordSafeSecretKey",
    "SafeOnePasswordServiceAccountToken", "SafeOTPKey", "SafePasskeyPrivateKey", "SafePassPortalDuoMFABypassCode",
    "SafePassPortalOrganizationPassphrase", "SafePassPortalPassword", "SafePassword", "PasswordDepotSafePassword",
    "PasswordList[*].SafeOTPKey", "PasswordList[*].OTPRecoveryCodes[*].SafeCode", "PasswordList[*].SafePassword",
    "SafePasswordstateAPIKey", "SafePasswordstatePassword", "SafePleasantPasswordServerPassword",
    "SafePrivateKeyData", "SafePrivateKeyOverridePassword", "SafePrivateKeyPassPhrase", "SafePsonoApiKeyId",
    "SafePsonoApiKeyPrivateKey", "SafePsonoApiKeySecretKey", "SafePsonoSecretKey", "SafeRoboFormPassword",
    "SafeRSASecurIDPin", "SafeSecretServerPassword", "SafeSecretServerPrivateKeyModePassword",
    "SafeStickyPasswordPassword", "TopicusSafeApplicationID", "SafeTrueKeyPassword", "SafeUserToken",
    "SafeX509CertificatePassword", "SafeX509SmartcardPin", "SafeZohoVaultPassphrase", "SafeZohoVaultPassword"};

constexpr std::initializer_list<const char*> kProxyTunnelFields = {"SafePassword"};

constexpr std::initializer_list<const char*> kTerminalFields = {
    "SafePassword", "SafePrivateKeyCertificateData", "SafePrivateKeyData", "SafePrivateKeyPassPhrase",
    "SafeProxyPassword", "SafeSmartcardPin", "SafeSSHGatewayPassword", "SafeSSHGatewayPrivateKeyData",
    "SafeSSHGatewayPrivateKeyPassPhrase", "SSHGateways[*].SafePassword", "SSHGateways[*].SafePrivateKeyCertificateData",
    "SSHGateways[*].SafePrivateKeyData", "SSHGateways[*].SafePrivateKeyPassPhrase"};

constexpr std::initializer_list<const char*> kVpnFields = {
    "AddOn.SafePassword", "CiscoSafePassword", "SafeFortiClientIPsecPassword", "MicrosoftVPNSafePresharedKey",
    "VPNSafePassphrase", "VPNSafePassword", "SafeSecret", "SafeSonicPassword", "SSHGateways[*].SafePassword",
    "SSHGateways[*].SafePrivateKeyCertificateData", "SSHGateways[*].SafePrivateKeyData",
    "SSHGateways[*].SafePrivateKeyPassPhrase"};

// The web-console records share these four.
constexpr std::initializer_list<const char*> kWebConsoleFields = {
    "CustomAutoFillHtmlItems[*].SecureSafeValue", "SafeOTPKey", "SafePassword", "SafeProxyPassword"};

// Fields under the entry's password key, in the order the raw-data views match them.
// The privileged-account dashboard's entries are written out by the builder below.
const Section kPasswordSections[] = {
    {"ActiveDirectoryConsole", {"SafePassword"}},
    {"AddOn", {"SafePassword"}},
    {"AppleRemoteManagement", {"SafePassword"}},
    {"Aws", {"SafeQuickConnectPassword", "SafeQuickConnectPrivateKeyPassPhrase", "SafeSecretAccessKey"}},
    {"AzureBastion", {"SafeProxyPassword"}},
    {"AzureStorage", {"SafeAccountSharedKey"}},
    {"BeyondTrustPasswordSafeConsole", kWebConsoleFields},
    {"BoxNet", {"SafePassword"}},
    {"ChromeRemoteDesktop", {"SafePassword", "SafePIN"}},
    {"Citrix", {"SafePassword", "CustomAutoFillHtmlItems[*].SecureSafeValue", "SafeOTPKey", "SafeProxyPassword"}},
    {"CloudBerryRemoteAssistant", {"SafeLink"}},
    {"Cmd", {"SafePassword", "SafeRunAsPassword"}},
    {"ControlUp", kWebConsoleFields},
    {"Credentials", kCredentialsFields},
    {"CyberArkDashboard", {}}, // SafePassword, then the credentials fields under RDPOverride.Credentials
    {"CyberArkPSM", {"SafePassword"}},
    {"Dameware", {"SafePassword", "SafeSharedSecret"}},
    {"DataEntry",
     {"Alarms[*].SafeAlarmCode", "SafeApplicationSendKeyPassword", "SafeBankPin", "SafeCreditCardPassword",
      "SafeCreditCardPin", "CryptocurrencyStorage.SafePrivateKey", "CustomAutoFillHtmlItems[*].SecureSafeValue",
      "DoorCodes[*].SafeCode", "EmailIMAPEncryptedPassword", "EmailPOP3EncryptedPassword",
      "EmailSMTPEncryptedPassword", "SafePassword", "SafeSafeDepositPasscode", "SafeWebOTPKey", "SafeWebPassword",
      "SafeWifiAttachedStoragePassword", "SafeWifiBaseStationPassword", "SafeWifiWirelessNetworkPassword"}},
    {"DataReport", {"SafeConnectionString", "SafePassword"}},
    {"DCV", {"SafePassword", "SafeProxyPassword"}},
    {"DellRemoteAccessController", {"SafePassword"}},
    {"DeskRoll", kWebConsoleFields},
    {"Document", {"SafePassword"}},
    {"DropBox", {"SafeUserSecret", "SafeUserToken"}},
    {"Events", {"AfterConnectionTypingMacroSafePassword", "BeforeConnectionSafePassCode"}},
    {"FileExplorer", {"SafePassword"}},
    {"Ftp",
     {"SafeFtpSshPassword", "SafePassword", "SafePrivateKeyData", "SafePrivateKeyOverridePassword",
      "SafePrivateKeyPassPhrase", "SafeProxyPassword", "SSHGateways[*].SafePassword",
      "SSHGateways[*].SafePrivateKeyCertificateData", "SSHGateways[*].SafePrivateKeyData",
      "SSHGateways[*].SafePrivateKeyPassPhrase"}},
    {"GoogleCloud", {"SafePassword", "SafeProxyPassword", "SafeRefreshToken", "SafeRefreshTokenAndroid"}},
    {"GoogleDrive", {"SafeProxyPassword", "SafeRefreshToken", "SafeRefreshTokenAndroid"}},
    {"GotoAssist", {"SafePassword"}},
    {"GroupDetails", {"SafeConnectionString", "SafePassword"}},
    {"HostDetails", {"SafePassword"}},
    {"HPIntegratedLightsOut", {"SafePassword"}},
    {"HyperV", {"SafePassword"}},
    {"IDrac", kWebConsoleFields},
    {"ILO", kWebConsoleFields},
    {"Intel", {"SafePassword"}},
    {"InventoryReport", {"SafePassword"}},
    {"ITerm", {"SafePassword", "SafePrivateKeyPassPhrase"}},
    {"JumpDesktop", {"SafePassword"}},
    {"LogMeIn",
     {"SafePasswordDashboard", "CustomAutoFillHtmlItems[*].SecureSafeValue", "SafeOTPKey", "SafePassword",
      "SafeProxyPassword"}},
    {"MetaInformation", {"SafeContactPassword", "OTPRecoveryCodes[*].SafeCode", "PasswordHistory[*].SafePassword"}},
    {"OfflineEmbeddedDataInfo", {"OfflineDocumentationAttachments[*].Document.SafePassword"}},
    {"OTP", {"SafeKey"}},
    {"PAM", {"OtpSettings.RecoveryCodeItems[*].SafeCode", "SafePassword"}},
    {"PowerShell", {"SafePassword", "SafeRunAsPassword"}},
    {"ProxyTunnel", kProxyTunnelFields},
    {"ProxyTunnelMac", kProxyTunnelFields},
    {"Putty",
     {"SafePassword", "SafePrivateKeyData", "SafePrivateKeyPassPhrase", "SafeProxyPassword", "SafeSessionPassword",
      "SafeSSHGatewayPassword", "SafeSSHGatewayPrivateKeyData", "SafeSSHGatewayPrivateKeyPassPhrase"}},
    {"Radmin", {"SafePassword"}},
    {"RDGateway", {"SafePassword"}},
    {"RDP", {"GatewaySafePassword", "SafePassword"}},
    {"Root", {"SafePassword"}},
    {"RunAsConnection", {"SafePassword"}},
    {"S3", {"SafeSecretAccessKeyID"}},
    {"Scp",
     {"SafePassword", "SafePrivateKeyData", "SafePrivateKeyOverridePassword", "SafePrivateKeyPassPhrase",
      "SafeProxyPassword", "SSHGateways[*].SafePassword", "SSHGateways[*].SafePrivateKeyCertificateData",
      "SSHGateways[*].SafePrivateKeyData", "SSHGateways[*].SafePrivateKeyPassPhrase"}},
    {"Script", {"SafePassword"}},
    {"Shortcut", {"SafePassword"}},
    {"SMB", {"SafePassword"}},
    {"SNMPReport", {"SafeAuthenticationPassphrase", "SafePrivacyPassphrase"}},
    {"Spiceworks", kWebConsoleFields},
    {"SplashtopDashboard", {"SafeAPIKey"}},
    {"Splunk", kWebConsoleFields},
    {"Sync", {"SafeBitwardenClientSecret", "SafeBitwardenPassword", "SafeLansweeperIdentityCode", "SafePassword"}},
    {"TeamViewer", {"SafePassword"}},
    {"TeamViewerConsole",
     {"SafeTeamViewerPassword", "CustomAutoFillHtmlItems[*].SecureSafeValue", "SafeOTPKey", "SafePassword",
      "SafeProxyPassword"}},
    {"Terminal", kTerminalFields},
    {"TerminalConsole", {"SafePassword"}},
    {"TerminalMac", kTerminalFields},
    {"Tools",
     {"ILOCredentials.SafePassword", "IntelAMTKVMSafePassword", "IntelAMTSafePassword", "SafePassword",
      "SpiceworksCredentials.SafePassword"}},
    {"VMRC", {"SafePassword"}},
    {"VMWare", {"SafePassword"}},
    {"VNC", {"MsSafePassword", "SafePassword"}},
    {"VPN", kVpnFields},
    {"VPNMac", kVpnFields},
    {"Web", kWebConsoleFields},
    {"WebDav",
     {"SafePassword", "SafePrivateKeyData", "SafePrivateKeyOverridePassword", "SafePrivateKeyPassPhrase",
      "SafeProxyPassword", "SafeSshPassword"}},
    {"WindowsAdminCenter", kWebConsoleFields},
    {"XenServer", {"SafePassword"}},
};

constexpr std::initializer_list<const char*> kParamDefaults = {
    "SafeParam1Default", "SafeParam2Default", "SafeParam3Default", "SafeParam4Default", "SafeParam5Default"};
constexpr std::initializer_list<const char*> kCustomParamDefaults = {
    "CustomParameters.SafeParam1Default", "CustomParameters.SafeParam2Default", "CustomParameters.SafeParam3Default",
    "CustomParameters.SafeParam4Default", "CustomParameters.SafeParam5Default"};
constexpr std::initializer_list<const char*> kPublicKeyFields = {"SafePublicKeyValue", "SafeSSHGatewayPublicKeyValue"};

// Fields under the entry's sensitive key, in table order.
const Section kSensitiveSections[] = {
    {"Aws", {"SafeQuickConnectPrivateKeyData"}},
    {"Cmd",
     {"CustomParameters.SafeParam1Default", "CustomParameters.SafeParam2Default", "CustomParameters.SafeParam3Default",
      "CustomParameters.SafeParam4Default", "CustomParameters.SafeParam5Default", "SafeParam1Default",
      "SafeParam2Default", "SafeParam3Default", "SafeParam4Default", "SafeParam5Default"}},
    {"Credentials", {"CyberArkAimSafeApplicationId", "PasswordList[*].CustomProperties[*].SafeValue"}},
    {"CyberArkDashboard",
     {"RDPOverride.Credentials.CyberArkAimSafeApplicationId",
      "RDPOverride.Credentials.PasswordList[*].CustomProperties[*].SafeValue",
      "RDPOverride.SafeCustomField1ValueSensitive", "RDPOverride.SafeCustomField2ValueSensitive",
      "RDPOverride.SafeCustomField3ValueSensitive", "RDPOverride.SafeCustomField4ValueSensitive",
      "RDPOverride.SafeCustomField5ValueSensitive", "RDPOverride.CustomFieldEntities[*].SafeCustomFieldValueSensitive"}},
    {"DataEntry",
     {"SafeCreditCard", "SafeCreditCardSecureCode", "SafeCreditCardSC", "SafeCreditCardVerifiedBy",
      "Others[*].SafeValue", "SafePassportNumber", "SafeSafeDepositBoxNumber", "EncryptedSecureNote",
      "SafeSecurityAnswer1", "SafeSecurityAnswer2", "SafeSecurityAnswer3", "SafeSecurityAnswer4",
      "SafeSecurityAnswer5", "SoftwareContacts[*].SafeLicense", "SafeSoftwareSerials", "SafeWalletDriverLicense",
      "SafeWalletSocialSecurityNumber"}},
    {"LogMeIn", {"SafeRssUrl"}},
    {"MetaInformation",
     {"SafeCustomField1ValueSensitive", "SafeCustomField2ValueSensitive", "SafeCustomField3ValueSensitive",
      "SafeCustomField4ValueSensitive", "SafeCustomField5ValueSensitive",
      "CustomFieldEntities[*].SafeCustomFieldValueSensitive"}},
    {"PowerShell", kCustomParamDefaults},
    {"SNMPReport", {"SafeCommunity"}},
    {"Terminal", kPublicKeyFields},
    {"TerminalMac", kPublicKeyFields},
    {"Tools", kCustomParamDefaults},
    {"WindowsTerminal",
     {"Contexts[*].CustomParameters.SafeParam1Default", "Contexts[*].CustomParameters.SafeParam2Default",
      "Contexts[*].CustomParameters.SafeParam3Default", "Contexts[*].CustomParameters.SafeParam4Default",
      "Contexts[*].CustomParameters.SafeParam5Default", "Contexts[*].SafeParam1Default",
      "Contexts[*].SafeParam2Default", "Contexts[*].SafeParam3Default", "Contexts[*].SafeParam4Default",
      "Contexts[*].SafeParam5Default"}},
};

QStringList buildPasswordPaths()
{
    QStringList paths;
    for (const Section& section : kPasswordSections) {
        const QString prefix = QStringLiteral("$.") + QLatin1String(section.name) + QLatin1Char('.');
        if (QLatin1String(section.name) == QLatin1String("CyberArkDashboard")) {
            paths.append(prefix + QStringLiteral("SafePassword"));
            for (const char* field : kCredentialsFields)
                paths.append(prefix + QStringLiteral("RDPOverride.Credentials.") + QLatin1String(field));
            continue;
        }
        for (const char* field : section.fields)
            paths.append(prefix + QLatin1String(field));
    }
    return paths;
}

const QString kPasswordList = QStringLiteral("PasswordList[*]");
const QString kCustomFieldEntities = QStringLiteral("CustomFieldEntities[*]");

QStringList splitPath(const QString& path)
{
    QString rest = path;
    const int root = rest.indexOf(QLatin1String("$."));
    if (root >= 0)
        rest.remove(root, 2);
    return rest.split(QLatin1Char('.'));
}

} // namespace

const QList<JsonPath>& Definitions::safePasswordPropertyPaths()
{
    static const QList<JsonPath> paths = [] {
        QList<JsonPath> parsed;
        for (const QString& text : buildPasswordPaths()) {
            auto path = JsonPath::parse(text);
            Q_ASSERT(path);
            if (path)
                parsed.append(*path);
        }
        return parsed;
    }();
    return paths;
}

const QList<QString>& Definitions::safeSensitivePropertyPaths()
{
    static const QList<QString> paths = [] {
        QList<QString> list;
        for (const Section& section : kSensitiveSections)
            for (const char* field : section.fields)
                list.append(QLatin1String(section.name) + QLatin1Char('.') + QLatin1String(field));
        return list;
    }();
    return paths;
}

const QHash<QString, QString>& Definitions::specialCasesSafeUnSafe()
{
    static const QHash<QString, QString> cases = {
        {QStringLiteral("DataEntry.SafeCreditCard"), QStringLiteral("DataEntry.CreditCardNumber")},
        {QStringLiteral("DataEntry.SafeCreditCardSC"), QStringLiteral("DataEntry.CreditCardSecurity")},
    };
    return cases;
}

QString Definitions::removeSafe(const QString& path)
{
    const int lastDot = path.lastIndexOf(QLatin1Char('.'));
    const int safe = path.indexOf(QLatin1String("Safe"), lastDot + 1);
    if (safe < 0)
        return path;
    QString clear = path;
    clear.remove(safe, 4);
    return clear;
}

QHash<QString, QString> Definitions::getSafeUnsafeMapEquivalents()
{
    QHash<QString, QString> map;
    const auto& special = specialCasesSafeUnSafe();
    for (const QString& path : safeSensitivePropertyPaths())
        map.insert(path, special.value(path, removeSafe(path)));
    for (const JsonPath& path : safePasswordPropertyPaths())
        map.insert(path.source(), removeSafe(path.source()));
    return map;
}

std::optional<Json> Definitions::getFieldFromPath(const QString& path, const Json& root)
{
    const Json* current = &root;
    for (const QString& part : splitPath(path)) {
        // The password and custom-field lists are read where the path points (nested
        // records such as the dashboard's override carry their own lists).
        if (part == kPasswordList || part == kCustomFieldEntities) {
            const std::string key = part.chopped(3).toStdString();
            if (!current->is_object())
                return std::nullopt;
            auto it = current->find(key);
            if (it == current->end())
                return std::nullopt;
            return *it;
        }
        if (!current->is_object())
            return std::nullopt;
        auto it = current->find(part.toStdString());
        if (it == current->end())
            return std::nullopt;
        current = &*it;
    }
    return *current;
}

void Definitions::setFieldFromPath(const QString& path, const Json& value, Json& root)
{
    const QStringList parts = splitPath(path);
    if (!root.is_object())
        root = Json::object();
    Json* current = &root;
    for (int i = 0; i + 1 < parts.size(); ++i) {
        Json& child = (*current)[parts[i].toStdString()];
        if (!child.is_object())
            child = Json::object();
        current = &child;
    }
    (*current)[parts.last().toStdString()] = value;
}

} // namespace models
