#include "models/MiscHelper.h"

#include "core/StringHelper.h"

#include "core/Clock.h"

#include <QSet>

#include <sodium.h>

namespace models {

const QSet<QString>& MiscHelper::keepSet()
{
    static const QSet<QString> keys = [] {
        static const char* const names[] = {
            "Keywords", "CustomImageID", "CredentialSocialLoginWebsiteConnectionID", "ImageName", "Domain",
            "UserName", "Password", "AtelionId", "AlternateFullAddress", "LoadBalanceInfo", "GatewayAccessToken",
            "MnemonicPassword", "FormId", "UserNameControlId", "DomainControlId", "PasswordControlId", "OTPControlId",
            "SubmitControlId", "EncryptedSecureNote", "SecurityQuestion1", "SecurityQuestion2", "SecurityQuestion3",
            "SecurityQuestion4", "SecurityQuestion5", "SecurityAnswer1", "SecurityAnswer2", "SecurityAnswer3",
            "SecurityAnswer4", "SecurityAnswer5", "CreditCardOwner", "CreditCardType", "CreditCardIssuingBank",
            "CreditCardCustomerServicePhone", "CreditCardInternationalServicePhone", "CreditCardNumber",
            "CreditCardVerifiedBy", "CreditCardSecureCode", "CreditCardSecurity", "CreditCardPin",
            "CreditCardPassword", "AfterLoginProgram", "AlternateShell", "ShellWorkingDirectory",
            "RemoteApplicationProgram", "RemoteApplicationCmdLine", "CustomField1Title", "CustomField2Title",
            "CustomField3Title", "CustomField4Title", "CustomField5Title", "CustomField1Value", "CustomField2Value",
            "CustomField3Value", "CustomField4Value", "CustomField5Value", "CustomField1ValueSensitive",
            "CustomField2ValueSensitive", "CustomField3ValueSensitive", "CustomField4ValueSensitive",
            "CustomField5ValueSensitive", "OS", "IP", "MAC", "MachineName", "VirtualMachineName",
            "VirtualMachineType", "NetworkIPRange", "NetworkFirewallZone", "NetworkSubnet", "NetworkDHCPServer",
            "NetworkVLANID", "NetworkDHCPRange", "NetworkGateway", "ContactLinkCustom", "TeamLinkCustom",
            "OtherContactLinkList", "Softwares", "ServerFeatureRoles", "AntiVirus", "Cpu", "Architecture",
            "SocketType", "Memory", "Manufacturer", "ModelInformation", "Monitors", "Drives", "AssetTag", "Hardware",
            "Site", "Floor", "Room", "Rack", "Blade", "RackUnit", "BladeDetails", "FirstName", "LastName",
            "MiddleName", "Title", "CustomerNumberLabel", "Company", "Address", "State", "ZipCode", "Country",
            "Prefix", "Email", "Phone", "WorkPhone", "Cell", "Fax", "Skype", "Website", "CustomerNumber",
            "BirthdayDateTimeString", "Gender", "ContactUsername", "ContactDomain", "SafeContactPassword", "Vendor",
            "PONumber", "Cost", "InvoiceNumber", "AccountingNumber", "Amortization", "ServiceTag",
            "SupportServiceLevel", "CredentialConnectionID", "CredentialConnectionSavedPath",
            "CredentialDynamicValue", "CredentialRepositoryID", "Expiration"};
        QSet<QString> set;
        for (const char* name : names)
            set.insert(QString::fromLatin1(name));
        return set;
    }();
    return keys;
}

namespace {

bool isEmptyValue(const Json& value)
{
    return value.is_null() || (value.is_string() && value.get_ref<const std::string&>().empty());
}

bool isMasked(const Json& value)
{
    return value.is_string() && value.get_ref<const std::string&>() == "[#XX#]";
}

bool kept(const QSet<QString>* keep, const std::string& key)
{
    return keep && keep->contains(QString::fromStdString(key));
}

} // namespace

Json MiscHelper::cleanTopLevel(Json json, const QSet<QString>* keep, bool cleanNested)
{
    if (!json.is_object())
        return json;
    Json untouched = Json::object();
    Json cleaned = Json::object();
    for (auto& [key, value] : json.items()) {
        if (value.is_null()) {
            if (kept(keep, key))
                untouched[key] = nullptr;
            continue;
        }
        if (cleanNested && value.is_object()) {
            Json object = Json::object();
            for (auto& [innerKey, innerValue] : value.items())
                if (!isEmptyValue(innerValue) || kept(keep, innerKey))
                    object[innerKey] = std::move(innerValue);
            cleaned[key] = std::move(object);
            continue;
        }
        untouched[key] = std::move(value);
    }
    for (auto& [key, value] : cleaned.items())
        untouched[key] = std::move(value);
    return untouched;
}

void MiscHelper::pruneUnsetValues(Json& value)
{
    if (value.is_object()) {
        for (auto it = value.begin(); it != value.end();) {
            if (it->is_null() || isMasked(*it))
                it = value.erase(it);
            else
                ++it;
        }
        for (auto& child : value)
            pruneUnsetValues(child);
        for (auto it = value.begin(); it != value.end();) {
            if ((it->is_object() || it->is_array()) && it->empty())
                it = value.erase(it);
            else
                ++it;
        }
    } else if (value.is_array()) {
        for (auto& child : value)
            pruneUnsetValues(child);
        for (auto it = value.begin(); it != value.end();) {
            if (it->is_null() || isMasked(*it) || (it->is_object() && it->empty()))
                it = value.erase(it);
            else
                ++it;
        }
    }
}

void MiscHelper::keepClearedPasswordList(const Connection& connection, Json& json)
{
    const auto* credentials = connection.credentials();
    if (!credentials || credentials->credentialType() != CredentialResolverConnectionType::PasswordList)
        return;
    const RecordList* list = credentials->passwordList();
    if (!list || !list->isEmpty())
        return;
    Json replacement = Json::object();
    auto it = json.find("Credentials");
    if (it != json.end() && it->is_object())
        replacement = *it;
    replacement["PasswordList"] = Json::array();
    json["Credentials"] = std::move(replacement);
}

QString MiscHelper::getCleanConnection(const Connection& connection, bool pruneUnset)
{
    Json json = cleanTopLevel(connection.toJson(), &keepSet(), true);
    if (pruneUnset) {
        pruneUnsetValues(json);
        json.erase("UpdateDateTime");
        json.erase("CreationDateTime");
        keepClearedPasswordList(connection, json);
    }
    const QString text = StringHelper::jsonEncodeSafe(json);
    // The encoder answers "{}" for a document it cannot write; saving that would
    // replace the stored settings by nothing.
    if (text == QLatin1String("{}") && !json.empty())
        throw ConnectionEncodeError("The entry settings could not be written as JSON");
    return text;
}

Json MiscHelper::getCleanConnectionJson(const Connection& connection)
{
    Json json = connection.toJson();
    return getCleanedJson(json);
}

Json& MiscHelper::getCleanedJson(Json& json)
{
    // Records write plain nested objects, so only the top-level nulls go here.
    json = cleanTopLevel(std::move(json), nullptr, false);
    return json;
}

QString MiscHelper::generateRandomString()
{
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    if (sodium_init() < 0)
        throw std::runtime_error("The secure random generator is not available");
    QString out;
    out.reserve(16);
    for (int i = 0; i < 16; ++i)
        out.append(QLatin1Char(kAlphabet[randombytes_uniform(36)]));
    return out;
}

QCoro::Task<> MiscHelper::sleep(std::chrono::milliseconds duration, std::function<void()> function)
{
    co_await TimerFactory::instance().delay(duration.count());
    if (function)
        function();
}

} // namespace models
