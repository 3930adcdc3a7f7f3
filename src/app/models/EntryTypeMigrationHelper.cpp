#include "models/EntryTypeMigrationHelper.h"

#include "core/LogHelper.h"
#include "core/StringHelper.h"
#include "core/Translate.h"
#include "models/ConnectionTypeResolverHelper.h"
#include "models/Definitions.h"

#include <iterator>

namespace models {

namespace {

const QString kMasked = QStringLiteral("[#XX#]");

void copyField(const Record& from, std::string_view fromKey, Record& to, std::string_view toKey)
{
    const FieldValue* value = from.fieldValue(fromKey);
    to.setFieldValue(toKey, value ? std::optional<FieldValue>(*value) : std::nullopt);
}

struct Move {
    const char* from;
    const char* to;
};

// "DataEntry" field → field of the connection itself.
constexpr Move kToConnection[] = {
    {"Url", "WebBrowserUrl"},
    {"WebBrowserApplication", "WebBrowserApplication"},
    {"CredentialConnectionID", "CredentialConnectionID"},
    {"CredentialConnectionGroup", "CredentialConnectionGroup"},
    {"CredentialRepositoryID", "CredentialRepositoryID"},
    {"PersonalConnectionID", "PersonalConnectionID"},
    {"CredentialDynamicDescription", "CredentialDynamicDescription"},
    {"CredentialDynamicValue", "CredentialDynamicValue"},
    {"PrivateVaultSearchString", "CredentialPrivateVaultSearchString"},
};

// "DataEntry" field → field of the new "Web" record.
constexpr Move kToWeb[] = {
    {"WebUserName", "UserName"},
    {"WebDomain", "Domain"},
    {"SafeWebPassword", "SafePassword"}, // still protected
    {"PrivateSessionMode", "PrivateSessionMode"},
    {"WebFormIdHtmlElementName", "FormId"},
    {"WebUsernameHtmlElementName", "UserNameControlId"},
    {"WebDomainHtmlElementName", "DomainControlId"},
    {"WebPasswordHtmlElementName", "PasswordControlId"},
    {"WebOTPHtmlElementName", "OTPControlId"},
    {"WebSubmitHtmlElementName", "SubmitControlId"},
    {"BrowserExtensionLinkerCompareTypeWeb", "BrowserExtensionLinkerCompareType"},
    {"WebUrlUseRegularExpression", "UseRegularExpression"},
    {"WebRegularExpression", "RegularExpression"},
    {"WebClearCache", "ClearCache"},
};

// The website fields the data entry no longer carries once converted.
constexpr const char* kClearedDataEntryFields[] = {
    "ConnectionTypeInfos", "Url", "WebUserName", "WebDomain", "SafeWebPassword", "WebFormIdHtmlElementName",
    "WebUsernameHtmlElementName", "WebDomainHtmlElementName", "WebPasswordHtmlElementName", "WebOTPHtmlElementName",
    "WebSubmitHtmlElementName", "WebEnableWebBrowserExtension", "WebBrowserExtensionMode",
    "BrowserExtensionLinkerCompareTypeWeb", "WebUrlUseRegularExpression", "WebRegularExpression",
    "WebBrowserApplication", "BrowserApplication", "WebClearCache", "WebOTPAccount", "WebOTPApplication",
    "SafeWebOTPKey", "WebOTPTimeStep", "WebOTPCodeSize", "WebOTPHashAlgorithm", "WebOTPCredentialId",
    "WebOTPPrivateVaultSearchString", "EquivalentUrlItems", "CustomAutoFillHtmlItems", "CredentialConnectionID",
    "CredentialConnectionGroup", "CredentialRepositoryID", "PersonalConnectionID", "CredentialDynamicDescription",
    "CredentialDynamicValue", "PrivateVaultSearchString"};
static_assert(std::size(kClearedDataEntryFields) == 36);

bool filled(const std::optional<QString>& text)
{
    return text && !text->isEmpty();
}

void convertOtp(Connection& connection, const DataEntryConnection& dataEntry)
{
    const ConnectionOTP* existing = connection.otp();
    if (existing && existing->sourceMode() && *existing->sourceMode() != CredentialSourceMode::None)
        return;
    const auto credentialId = dataEntry.webOTPCredentialId();
    const auto searchString = dataEntry.webOTPPrivateVaultSearchString();
    const auto key = dataEntry.safeWebOTPKey();
    if (!filled(credentialId) && !filled(searchString) && !filled(key))
        return;
    ConnectionOTP otp;
    if (filled(credentialId)) {
        otp.setSourceMode(connection.isPrivate() == true ? CredentialSourceMode::Personal
                                                          : CredentialSourceMode::CredentialEntry);
        otp.setConnectionID(credentialId);
    } else if (filled(searchString)) {
        otp.setSourceMode(CredentialSourceMode::PrivateVaultSearch);
        otp.setPrivateVaultSearchString(searchString);
    } else {
        otp.setSourceMode(CredentialSourceMode::SessionSpecific);
        otp.setSafeKey(key);
        otp.setTimeStep(dataEntry.webOTPTimeStep().value_or(30));
        otp.setHashAlgorithm(dataEntry.webOTPHashAlgorithm().value_or(OTPHashAlgorithm::SHA1));
        otp.setCodeSize(dataEntry.webOTPCodeSize().value_or(OTPCodeSize::Six));
        otp.setQrCodeAccountName(dataEntry.webOTPAccount());
        otp.setQrCodeApplicationName(dataEntry.webOTPApplication());
    }
    otp.setCombineMode(OTPCombineMode::SessionSpecific);
    connection.setOtp(otp);
}

Json equivalentUrls(const DataEntryConnection& dataEntry)
{
    Json items = Json::array();
    if (const RecordList* list = dataEntry.equivalentUrlItems()) {
        for (const RecordBox& box : *list) {
            const auto* item = box.as<EquivalentUrlItem>();
            if (!item) {
                items.push_back(nullptr);
                continue;
            }
            EquivalentUrlItem copy;
            copy.setCompareType(item->compareType());
            copy.setUrl(item->url());
            items.push_back(copy.toJson());
        }
    }
    return items;
}

Json autoFillItems(const DataEntryConnection& dataEntry)
{
    Json items = Json::array();
    if (const RecordList* list = dataEntry.customAutoFillHtmlItems())
        for (const RecordBox& box : *list)
            items.push_back(box ? box->toJson() : Json(nullptr));
    return items;
}

bool isMasked(const Json& value)
{
    return value.is_string() && value.get_ref<const std::string&>() == "[#XX#]";
}

// Moves each non-masked value of a list's objects from one key to the given keys.
void moveListValues(Json& list, const char* from, std::initializer_list<const char*> to)
{
    if (!list.is_array())
        return;
    for (Json& item : list) {
        if (!item.is_object())
            continue;
        auto it = item.find(from);
        if (it == item.end() || it->is_null() || isMasked(*it))
            continue;
        const Json value = *it;
        for (const char* key : to)
            item[key] = value;
        item[from] = nullptr;
    }
}

// Whether the settings record has a field for the clear path, so that a value moved
// there is kept when the JSON is read back.
bool clearFieldExists(const QString& clearPath)
{
    QStringList parts = clearPath.split(QLatin1Char('.'));
    if (!parts.isEmpty() && parts.first() == QLatin1String("$"))
        parts.removeFirst();
    const RecordType* type = &Connection::staticType();
    for (int i = 0; i < parts.size(); ++i) {
        const int index = type->indexOfKey(parts[i].toStdString());
        if (index < 0)
            return false;
        const FieldDef& field = type->field(index);
        if (i + 1 == parts.size())
            return true;
        if ((field.kind != FieldKind::Record && field.kind != FieldKind::RecordList) || !field.recordType)
            return false;
        type = &field.recordType();
    }
    return false;
}

} // namespace

bool EntryTypeMigrationHelper::isLegacyWebConnection(const Connection* connection)
{
    if (!connection || connection->connectionType() != ConnectionType::DataEntry)
        return false;
    const auto* dataEntry = connection->dataEntry();
    const RecordList* infos = dataEntry ? dataEntry->connectionTypeInfos() : nullptr;
    if (!infos || infos->size() != 1)
        return false;
    const auto* info = infos->first().as<DataEntryConnectionTypeInfo>();
    return info && info->dataEntryConnectionType() == DataEntryConnectionType::Web;
}

bool EntryTypeMigrationHelper::isLegacyWebEntry(const DecryptedEntry* entry)
{
    return entry && isLegacyWebConnection(entry->connection());
}

void EntryTypeMigrationHelper::convert(Connection& connection)
{
    DataEntryConnection* dataEntryRecord = connection.dataEntry();
    if (!dataEntryRecord)
        return;
    connection.setConnectionType(ConnectionType::WebBrowser);
    dataEntryRecord->setConnectionTypeInfos(RecordList());
    const DataEntryConnection dataEntry = *dataEntryRecord;

    WebConnection web;
    for (const Move& move : kToConnection)
        copyField(dataEntry, move.from, connection, move.to);
    const auto browser = dataEntry.browserApplication();
    const auto browserName = browser ? enumMemberName(*browser) : std::string_view();
    connection.setConnectionSubType(browserName.empty() ? QStringLiteral("Default")
                                                        : QString::fromLatin1(browserName.data(),
                                                                              qsizetype(browserName.size())));
    for (const Move& move : kToWeb)
        copyField(dataEntry, move.from, web, move.to);
    if (dataEntry.webEnableWebBrowserExtension() == false)
        web.setWebBrowserExtensionMode(WebBrowserExtensionMode::Disabled);
    else
        web.setWebBrowserExtensionMode(dataEntry.webBrowserExtensionMode());
    convertOtp(connection, dataEntry);
    web.setEquivalentUrlItems(equivalentUrls(dataEntry));
    web.setCustomAutoFillHtmlItems(autoFillItems(dataEntry));
    connection.setWeb(web);

    DataEntryConnection* target = connection.dataEntry();
    for (const char* key : kClearedDataEntryFields)
        target->setFieldValue(key, std::nullopt);
}

void EntryTypeMigrationHelper::convertWebToWebBrowser(DecryptedEntry& entry)
{
    Connection* connection = entry.connection();
    if (!connection || !isLegacyWebConnection(connection))
        return;
    convert(*connection);
    if (EntryMetaData* metadata = entry.metadata())
        metadata->setConnectionType(qint64(ConnectionType::WebBrowser));
}

bool EntryTypeMigrationHelper::convertIfLegacyWebsite(Connection& connection)
{
    if (!isLegacyWebConnection(&connection))
        return false;
    convert(connection);
    return true;
}

void EntryTypeMigrationHelper::mapSafeFieldsToPlainText(DecryptedEntry& entry)
{
    const Connection* connection = entry.connection();
    if (!connection)
        return;
    const auto map = Definitions::getSafeUnsafeMapEquivalents();
    Json json = StringHelper::jsonDecodeSafe(StringHelper::jsonEncodeSafe(connection->toJson()));
    if (!json.is_object())
        return;
    static const QString kCustomFields = QStringLiteral("MetaInformation.CustomFieldEntities[*].SafeCustomFieldValueSensitive");
    static const QString kPasswordList = QStringLiteral("$.Credentials.PasswordList[*].SafePassword");
    for (auto it = map.begin(); it != map.end(); ++it) {
        const QString& safePath = it.key();
        const QString& clearPath = it.value();
        const std::optional<Json> value = Definitions::getFieldFromPath(safePath, json);
        if (!value)
            continue;
        if (value->is_array()) {
            Json list = *value;
            if (safePath == kCustomFields) {
                moveListValues(list, "SafeCustomFieldValueSensitive", {"CustomFieldValue", "CustomFieldValueSensitive"});
                Definitions::setFieldFromPath(QStringLiteral("MetaInformation.CustomFieldEntities"), list, json);
            } else if (safePath == kPasswordList) {
                moveListValues(list, "SafePassword", {"Password"});
                Definitions::setFieldFromPath(QStringLiteral("Credentials.PasswordList"), list, json);
            }
            continue;
        }
        if (value->is_null() || isMasked(*value) || safePath == clearPath)
            continue;
        // A field without a clear twin in the settings record keeps its value where it
        // is: moved, it would be dropped when the JSON is read back.
        if (!clearFieldExists(clearPath))
            continue;
        Definitions::setFieldFromPath(safePath, nullptr, json);
        Definitions::setFieldFromPath(clearPath, *value, json);
    }
    try {
        entry.setConnection(Connection::fromJson(json));
    } catch (const RecordReadError&) {
        // The error may quote a value, and the values here are secrets.
        LogHelper::writeInLog(QStringLiteral(
            "Moving resolved secrets to clear fields failed: the settings could not be read back; entry left unchanged"));
    }
}

QString EntryTypeDefinitionHelper::translateConnectionType(std::optional<ConnectionType> type,
                                                           std::optional<DataEntryConnectionType> dataEntryType)
{
    if (!dataEntryType) {
        if (type) {
            switch (*type) {
            case ConnectionType::Credential: return Translate(QStringLiteral("lblUserNamePassword"));
            case ConnectionType::Group: return Translate(QStringLiteral("lblFolder"));
            case ConnectionType::WebBrowser: return Translate(QStringLiteral("lblWebsite"));
            case ConnectionType::Ftp: return Translate(QStringLiteral("FileZillaWinSCPFTP"));
            case ConnectionType::VMWare: return Translate(QStringLiteral("VMWarePlayerWorkstationVSphere"));
            default: break;
            }
        }
        if (const auto key = ConnectionTypeResolverHelper::connectionTypeResourceKey(type))
            return Translate(*key);
        const auto member = type ? enumMemberName(*type) : std::string_view();
        const QString name = QString::fromLatin1(member.data(), qsizetype(member.size()));
        const QString lbl = QStringLiteral("lbl") + name;
        return Translate(appLocalizations_TranslationExist(lbl) ? lbl : name);
    }
    switch (*dataEntryType) {
    case DataEntryConnectionType::Membership: return Translate(QStringLiteral("lblMembership"));
    case DataEntryConnectionType::DriverLicense: return Translate(QStringLiteral("lblDriverLicense"));
    case DataEntryConnectionType::SocialSecurityNumber: return Translate(QStringLiteral("lblSocialSecurityNumber"));
    case DataEntryConnectionType::Web: return Translate(QStringLiteral("lblWebsite"));
    case DataEntryConnectionType::ITAsset: return Translate(QStringLiteral("lblITAssetPrinterMonitorCable"));
    case DataEntryConnectionType::Vehicle: return Translate(QStringLiteral("lblVehicleCarTruckVan"));
    case DataEntryConnectionType::Firearm: return Translate(QStringLiteral("lblFirearmRegistration"));
    default: break;
    }
    if (const auto key = ConnectionTypeResolverHelper::dataEntryTypeResourceKey(dataEntryType))
        return Translate(*key);
    const auto member = enumMemberName(*dataEntryType);
    const QString name = QString::fromLatin1(member.data(), qsizetype(member.size()));
    const QString lbl = QStringLiteral("lbl") + name;
    return appLocalizations_TranslationExist(lbl) ? Translate(lbl) : name;
}

} // namespace models
