#include "models/EntryHelper.h"

#include "core/PreferenceStore.h"
#include "core/Translate.h"
#include "models/BusinessApplication.h"
#include "models/EntryTypeMigrationHelper.h"
#include "models/OstrelApplication.h"
#include "models/ostrel/PartialConnectionModel.h"

namespace models {

namespace {

std::optional<DataEntryConnectionType> firstDataEntryKind(const Connection* connection)
{
    const auto* dataEntry = connection ? connection->dataEntry() : nullptr;
    const RecordList* infos = dataEntry ? dataEntry->connectionTypeInfos() : nullptr;
    if (!infos || infos->isEmpty())
        return std::nullopt;
    const auto* first = infos->first().as<DataEntryConnectionTypeInfo>();
    return first ? first->dataEntryConnectionType() : std::nullopt;
}

bool hasFirstDataEntryItem(const Connection* connection)
{
    const auto* dataEntry = connection ? connection->dataEntry() : nullptr;
    const RecordList* infos = dataEntry ? dataEntry->connectionTypeInfos() : nullptr;
    return infos && !infos->isEmpty() && infos->first().as<DataEntryConnectionTypeInfo>();
}

QString dataEntryLabel(std::optional<DataEntryConnectionType> kind)
{
    if (!kind)
        return QStringLiteral("Data Entry");
    switch (*kind) {
    case DataEntryConnectionType::Alarm: return QStringLiteral("Alarm");
    case DataEntryConnectionType::BankInfo: return QStringLiteral("Bank");
    case DataEntryConnectionType::CreditCard: return QStringLiteral("Credit Card");
    case DataEntryConnectionType::Cryptocurrency: return QStringLiteral("Cryptocurrency");
    case DataEntryConnectionType::DoorEntryCode: return QStringLiteral("DoorCode");
    case DataEntryConnectionType::EmailAccount: return QStringLiteral("EmailAccount");
    case DataEntryConnectionType::Web: return QStringLiteral("Website (Legacy)");
    case DataEntryConnectionType::Passport: return QStringLiteral("Passport");
    case DataEntryConnectionType::SafetyDeposit: return QStringLiteral("Safety Deposit");
    case DataEntryConnectionType::SecureNote: return QStringLiteral("Secure Note");
    case DataEntryConnectionType::Serial: return QStringLiteral("Software License");
    case DataEntryConnectionType::DriverLicense: return QStringLiteral("Driver License");
    case DataEntryConnectionType::Membership: return QStringLiteral("Membership");
    case DataEntryConnectionType::SocialSecurityNumber: return QStringLiteral("Social Security Number");
    case DataEntryConnectionType::Wifi: return QStringLiteral("Wi-Fi");
    case DataEntryConnectionType::Vehicle: return QStringLiteral("Vehicle");
    case DataEntryConnectionType::Firearm: return QStringLiteral("Firearm");
    case DataEntryConnectionType::Custom: return QStringLiteral("Custom");
    default: return QStringLiteral("Data Entry");
    }
}

QString credentialLabel(const Connection& connection)
{
    const auto* credentials = connection.credentials();
    const auto kind = credentials ? credentials->credentialType() : std::nullopt;
    if (!kind)
        return QStringLiteral("Credential");
    switch (*kind) {
    case CredentialResolverConnectionType::ApiKey: return QStringLiteral("API Key");
    case CredentialResolverConnectionType::PrivateKey: return QStringLiteral("Private Key");
    case CredentialResolverConnectionType::AzureServicePrincipal: return QStringLiteral("Azure Service Principal");
    case CredentialResolverConnectionType::OTP: return QStringLiteral("One-Time Password");
    case CredentialResolverConnectionType::AccessCode: return QStringLiteral("Access Code");
    case CredentialResolverConnectionType::Passkey: return QStringLiteral("Passkey");
    case CredentialResolverConnectionType::PasswordList: return QStringLiteral("Password List");
    default: return QStringLiteral("Credential");
    }
}

} // namespace

QString EntryHelper::getEntryTypeLabel(const DecryptedEntry& entry) const
{
    const Connection* connection = entry.connection();
    if (!connection || !connection->connectionType())
        return QStringLiteral("Unsupported");
    switch (*connection->connectionType()) {
    case ConnectionType::DataEntry: return dataEntryLabel(firstDataEntryKind(connection));
    case ConnectionType::Contact: return QStringLiteral("Contact");
    case ConnectionType::WebBrowser: return QStringLiteral("Website");
    case ConnectionType::Credential: return credentialLabel(*connection);
    case ConnectionType::Document: return QStringLiteral("Document");
    case ConnectionType::Host: return QStringLiteral("Host");
    case ConnectionType::CommandLine: return QStringLiteral("CommandLine");
    case ConnectionType::RDPConfigured: return QStringLiteral("RDP");
    case ConnectionType::PortForward: return QStringLiteral("PortForward");
    case ConnectionType::SSHShell: return QStringLiteral("SSHShell");
    case ConnectionType::SSHTunnel: return QStringLiteral("SSHTunnel");
    case ConnectionType::Telnet: return QStringLiteral("Telnet");
    case ConnectionType::VNC: return QStringLiteral("VNC");
    case ConnectionType::Scp: return QStringLiteral("SCP");
    case ConnectionType::Sftp: return QStringLiteral("SFTP");
    case ConnectionType::TeamViewer: return QStringLiteral("TeamViewer");
    case ConnectionType::Group: return QStringLiteral("Folder");
    case ConnectionType::VPN: {
        const auto* vpn = connection->vpn();
        const auto application = vpn ? vpn->application() : std::nullopt;
        if (application == VPNApplication::CustomPowerShell)
            return QStringLiteral("Custom VPN (PowerShell)");
        if (application == VPNApplication::Custom)
            return QStringLiteral("Custom VPN");
        return QStringLiteral("VPN");
    }
    default: return QStringLiteral("Unsupported");
    }
}

QString EntryHelper::getSubtype(const DecryptedEntry* entry)
{
    const Connection* connection = entry ? entry->connection() : nullptr;
    if (entry) {
        const EntryMetaData* metadata = entry->metadata();
        if (metadata && metadata->connectionType() == qint64(ConnectionType::Shortcut))
            return Translate(QStringLiteral("lblShortcut"));
        const auto type = connection ? connection->connectionType() : std::nullopt;
        if (type == ConnectionType::Credential) {
            const auto* credentials = connection->credentials();
            const auto kind = credentials ? credentials->credentialType() : std::nullopt;
            std::optional<QString> key;
            if (!kind || *kind == CredentialResolverConnectionType::Default)
                key = QStringLiteral("lblUserNamePassword");
            else if (*kind == CredentialResolverConnectionType::X509)
                key = QStringLiteral("lblX509Certificate");
            else if (*kind == CredentialResolverConnectionType::PasswordList)
                key = QStringLiteral("lblPasswordList");
            else if (*kind == CredentialResolverConnectionType::PrivateKey)
                key = QStringLiteral("lblSSHKey");
            else if (*kind == CredentialResolverConnectionType::AzureServicePrincipal)
                key = QStringLiteral("lblAzureServicePrincipal");
            else if (*kind == CredentialResolverConnectionType::ApiKey)
                key = QStringLiteral("lblApiKey");
            else if (*kind == CredentialResolverConnectionType::OTP)
                key = QStringLiteral("lblOneTimePassword");
            else if (*kind == CredentialResolverConnectionType::AccessCode)
                key = QStringLiteral("lblSecret");
            else if (*kind == CredentialResolverConnectionType::Passkey)
                key = QStringLiteral("Passkey");
            if (key)
                return Translate(*key);
        } else if (type == ConnectionType::Group) {
            if (entry->isFavoriteEntry() == true)
                return Translate(QStringLiteral("lblFavorites")) + QLatin1Char(' ') + Translate(QStringLiteral("lblFolder"));
            return Translate(QStringLiteral("lblFolder"));
        }
    }
    const auto type = connection ? connection->connectionType() : std::nullopt;
    const auto kind = hasFirstDataEntryItem(connection) ? firstDataEntryKind(connection) : std::nullopt;
    return EntryTypeDefinitionHelper::translateConnectionType(type, kind);
}

std::pair<StartDirectly, bool> EntryHelper::getLaunchDirectly(LaunchSource application,
                                                              PreferenceStore* preferences) const
{
    PreferenceStore& store = preferences ? *preferences : PreferenceStore::instance();
    store.reload();
    std::optional<qint64> launchDirectly;
    std::optional<QString> software;
    if (const auto* business = std::get_if<const ::BusinessApplication*>(&application); business && *business) {
        launchDirectly = (*business)->launchDirectly;
        software = (*business)->launchDirectlySoftware;
    } else if (const auto* ostrel = std::get_if<const ::OstrelApplication*>(&application); ostrel && *ostrel) {
        launchDirectly = (*ostrel)->launchDirectly;
        software = (*ostrel)->launchDirectlySoftware;
    }
    const bool enabled = launchDirectly ? *launchDirectly == 1 : store.getBool(QStringLiteral("launchDirectly"), false);
    if (!software)
        software = store.getString(QStringLiteral("launchDirectlySoftware"));
    StartDirectly start = StartDirectly::Web;
    if (software == QLatin1String("StartDirectly.Pelq"))
        start = StartDirectly::Pelq;
    else if (software == QLatin1String("StartDirectly.Trevalk"))
        start = StartDirectly::Trevalk;
    else if (software == QLatin1String("StartDirectly.InApp"))
        start = StartDirectly::InApp;
    return {start, enabled};
}

bool EntryHelper::typeIsExcluded(const std::optional<QStringList>& excluded, ExcludableType type)
{
    if (!excluded)
        return false;
    std::optional<QString> key;
    if (const auto* connectionType = std::get_if<ConnectionType>(&type)) {
        switch (*connectionType) {
        case ConnectionType::RDPConfigured: key = QStringLiteral("RDPConfigured"); break;
        case ConnectionType::WebBrowser: key = QStringLiteral("WebBrowser"); break;
        case ConnectionType::Group: key = QStringLiteral("GroupFolder"); break;
        case ConnectionType::Document: key = QStringLiteral("DocDefault"); break;
        default: break;
        }
    } else if (const auto* dataEntryType = std::get_if<DataEntryConnectionType>(&type)) {
        if (*dataEntryType == DataEntryConnectionType::CreditCard)
            key = QStringLiteral("DataEntryCreditCard");
        else if (*dataEntryType == DataEntryConnectionType::SecureNote)
            key = QStringLiteral("DataEntrySecureNote");
    } else if (const auto* credentialType = std::get_if<CredentialResolverConnectionType>(&type)) {
        if (*credentialType == CredentialResolverConnectionType::Default)
            key = QStringLiteral("CredDefault");
        else if (*credentialType == CredentialResolverConnectionType::PasswordList)
            key = QStringLiteral("PasswordList");
        else if (*credentialType == CredentialResolverConnectionType::AccessCode)
            key = QStringLiteral("AccessCode");
    }
    return key && excluded->contains(*key);
}

BaseConnectionInfo EntryHelper::BaseConnectionInfoFromFavoritePayload(const Connection& connection) const
{
    const auto empty = QString();
    BaseConnectionInfo info;
    info.setConnectionType(connection.connectionType().value_or(ConnectionType::RDPConfigured));
    const auto* meta = connection.metaInformation();
    info.setContactType(meta && meta->contactType() ? *meta->contactType() : ContactConnectionType::Default);
    const auto* credentials = connection.credentials();
    info.setCredentialType(credentials && credentials->credentialType() ? *credentials->credentialType()
                                                                        : CredentialResolverConnectionType::Default);
    info.setCustomImageID(connection.customImageID().value_or(empty));
    info.setDataEntryType(firstDataEntryKind(&connection).value_or(DataEntryConnectionType::Default));
    const auto* document = connection.document();
    info.setDocumentType(document && document->documentType() ? *document->documentType()
                                                              : DocumentConnectionType::Default);
    info.setExpiration(meta ? meta->expiration() : std::nullopt);
    info.setGroup(connection.group().value_or(empty));
    const auto* group = connection.groupDetails();
    info.setGroupType(group && group->groupType() ? *group->groupType() : GroupConnectionType::Folder);
    info.setId(connection.id().value_or(empty));
    info.setImage(connection.image().is_null() ? Json(empty.toStdString()) : connection.image());
    info.setImageName(connection.imageName().value_or(empty));
    info.setMasterSubType(connection.connectionMasterSubType().value_or(empty));
    info.setName(connection.name().value_or(empty));
    const auto* pam = connection.pam();
    info.setPamType(pam && pam->pamType() ? *pam->pamType() : PamConnectionType::Unknown);
    info.setParentID(connection.parentID().value_or(empty));
    info.setRepository(connection.repositoryID().value_or(QStringLiteral("00000000-0000-0000-0000-000000000000")));
    const auto* tools = connection.tools();
    info.setSessionToolType(tools && tools->connectionType() ? *tools->connectionType()
                                                             : SessionToolConnectionType::CommandLine);
    info.setSubType(connection.connectionSubType().value_or(empty));
    const auto* sync = connection.sync();
    info.setSyncType(sync && sync->syncType() ? *sync->syncType() : SyncConnectionType::None);
    const auto* vpn = connection.vpn();
    info.setVpnApplication(vpn && vpn->application() ? *vpn->application() : VPNApplication::Microsoft);
    return info;
}

BaseConnectionInfo EntryHelper::PamBaseConnectionInfoFromFavoritePayload(const PartialConnectionModel& node) const
{
    const auto empty = QString();
    BaseConnectionInfo info;
    info.setConnectionType(node.connectionType());
    info.setCustomImageID(node.customImageId());
    info.setGroup(node.group().value_or(empty));
    const auto* group = node.groupDetails();
    info.setGroupType(group && group->groupType() ? *group->groupType() : GroupConnectionType::Folder);
    info.setId(node.id());
    info.setImage(Json(node.image().value_or(empty).toStdString()));
    info.setImageName(node.imageName().value_or(empty));
    info.setName(node.name().value_or(empty));
    info.setParentID(node.parentId());
    info.setSubType(node.connectionSubType().value_or(empty));
    return info;
}

void CustomFieldEntityHelper::setCustomFieldValueOrSensitive(const QString& value)
{
    if (m_field.customFieldHidden() == true) {
        m_field.setCustomFieldValueSensitive(value);
        m_field.setCustomFieldValue(QString());
    } else {
        m_field.setCustomFieldValue(value);
        m_field.setCustomFieldValueSensitive(QString());
    }
}

std::optional<QString> ConnectionMetaInformationHelper::customFieldValue(int number) const
{
    if (number < 1 || number > 5)
        return std::nullopt;
    const std::string n = std::to_string(number);
    auto text = [&](const std::string& key) -> std::optional<QString> {
        const FieldValue* value = m_meta.fieldValue(key);
        if (!value)
            return std::nullopt;
        if (const auto* s = std::get_if<QString>(value))
            return *s;
        return std::nullopt;
    };
    const FieldValue* hidden = m_meta.fieldValue("CustomField" + n + "Hidden");
    const bool isHidden = hidden && std::holds_alternative<bool>(*hidden) && std::get<bool>(*hidden);
    if (!isHidden)
        return text("CustomField" + n + "Value");
    if (auto stored = text("SafeCustomField" + n + "ValueSensitive"))
        return stored;
    return text("CustomField" + n + "ValueSensitive");
}

QString BusinessWebViewChromeHelper::hideAppChromeScript()
{
    return QStringLiteral(
        "(function() {"
        " if (document.getElementById('atelion-hide-app-chrome')) return;"
        " var target = document.head || document.documentElement;"
        " if (!target) return;"
        " var style = document.createElement('style');"
        " style.id = 'atelion-hide-app-chrome';"
        " style.textContent = '.app-menu-container, .layout-main-header { display: none !important; }';"
        " target.appendChild(style);"
        "})();");
}

void BusinessWebViewChromeHelper::hideAppChrome(WebViewScriptPort& controller)
{
    controller.evaluateJavascript(hideAppChromeScript());
}

} // namespace models
