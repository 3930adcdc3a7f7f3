#include "models/Connection.h"
#include "models/RecordResolver.h"
#include "models/ResolvedConnection.h"
#include "models/connection/AttachmentItem.h"
#include "models/connection/AutofillConnection.h"
#include "models/connection/ContactLinkHistory.h"
#include "models/connection/CustomFieldEntity.h"
#include "models/connection/DataEntryConnection.h"
#include "models/connection/DependantComputer.h"
#include "models/connection/DocumentConnection.h"
#include "models/connection/EquivalentUrlItem.h"
#include "models/connection/FavoriteFolder.h"
#include "models/connection/FavoriteFolderContainer.h"
#include "models/connection/FavoriteItemPayload.h"
#include "models/connection/MRUConnection.h"
#include "models/connection/MandatoryPropertyEntity.h"
#include "models/connection/WebCustomAutoFillHtmlItem.h"
#include "../RecordTestSupport.h"
#include "../TwinTestEntry.h"

#include <gtest/gtest.h>

#include <set>

using namespace models;

namespace {

const TwinTestEntry& entry()
{
    static const TwinTestEntry e(QStringLiteral("web"));
    return e;
}

// The twin's JSON without its nulls; null when there is no twin.
Json twinOf(const RecordType& type, const char* json)
{
    const auto record = Record::readNew(type, Json::parse(json));
    const RecordBox twin = RecordResolver::resolveRecord(record.get(), ResolveContext{&entry(), false, 0});
    return twin ? withoutNulls(twin->toJson()) : Json();
}

} // namespace

// An empty object reads into an all-null record that writes every key, null, in table
// order: the count, where "UnknownProperties" stands (-1: absent), first and last key.
TEST(DataEntryRecords, EmptyRecordsWriteTheirKeysInOrder)
{
    struct Case {
        const RecordType& type;
        int count, unknownAt;
        const char *first, *last;
    };
    const Case cases[] = {
        {DataEntryConnection::staticType(), 356, 0, "UnknownProperties", "UsernameHtmlElementName"},
        {DataEntryAlarmValue::staticType(), 7, 6, "AlarmCode", "UnknownProperties"},
        {DataEntryDoorCodeValue::staticType(), 6, 5, "DoorCode", "UnknownProperties"},
        {DataEntryOtherValue::staticType(), 9, 7, "Description", "Value"},
        {DataEntryIPListItem::staticType(), 14, 12, "Description", "VlanID"},
        {DataEntryIPListDynamicSettings::staticType(), 7, 6, "DuplicateCheckMode", "UnknownProperties"},
        {SoftwareContactItem::staticType(), 6, 5, "ContactID", "UnknownProperties"},
        {DataEntryConnectionTypeInfo::staticType(), 5, 4, "Data", "UnknownProperties"},
        {CustomFieldEntity::staticType(), 8, 7, "CustomFieldHidden", "UnknownProperties"},
        {EquivalentUrlItem::staticType(), 3, 1, "CompareType", "Url"},
        {WebCustomAutoFillHtmlItem::staticType(), 10, 8, "FormID", "Value"},
        {MandatoryPropertyEntity::staticType(), 7, 6, "MaximumLength", "UnknownProperties"},
        {DependantComputer::staticType(), 1, -1, "ComputerName", "ComputerName"},
        {ContactLinkItem::staticType(), 5, 4, "ContactLinkCustom", "UnknownProperties"},
        {ContactLinkHistory::staticType(), 6, 4, "ContactLinkCustom", "EndDateTime"},
        {AutofillConnection::staticType(), 6, 0, "UnknownProperties", "Website"},
        {MRUConnection::staticType(), 28, 22, "ConnectionType", "Url"},
        {FavoriteItemPayload::staticType(), 27, 22, "ConnectionType", "IsPrivate"},
        {FavoriteFolder::staticType(), 5, 4, "IDList", "UnknownProperties"},
        {FavoriteFolderContainer::staticType(), 3, 2, "CacheID", "UnknownProperties"},
        {DocumentConnection::staticType(), 29, 0, "UnknownProperties", "IsEmpty"},
        {AttachmentItem::staticType(), 27, 26, "AttachmentData", "UnknownProperties"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.name());
        const Json out = Record::readNew(c.type, Json::object())->toJson();
        const auto keys = keysOf(out);
        ASSERT_EQ(int(keys.size()), c.count);
        EXPECT_EQ(indexOf(keys, "UnknownProperties"), c.unknownAt);
        EXPECT_EQ(keys.front(), c.first);
        EXPECT_EQ(keys.back(), c.last);
        for (const auto& [k, v] : out.items())
            EXPECT_TRUE(v.is_null()) << k;
    }
    using Keys = std::vector<std::string>;
    EXPECT_EQ(keysOf(DataEntryAlarmValue().toJson()),
              (Keys{"AlarmCode", "Employee", "EmployeeCode", "IsProtected", "Note", "SafeAlarmCode",
                    "UnknownProperties"}));
    EXPECT_EQ(keysOf(DataEntryOtherValue().toJson()),
              (Keys{"Description", "IsProtected", "Name", "Order", "ShowInActionSection", "ValueType", "SafeValue",
                    "UnknownProperties", "Value"}));
    EXPECT_EQ(keysOf(EquivalentUrlItem().toJson()), (Keys{"CompareType", "UnknownProperties", "Url"}));
    EXPECT_EQ(keysOf(FavoriteFolder().toJson()), (Keys{"IDList", "IDs", "Name", "Payloads", "UnknownProperties"}));
    EXPECT_EQ(keysOf(FavoriteFolderContainer().toJson()), (Keys{"CacheID", "Folders", "UnknownProperties"}));

    // The data entry keeps its groups' order, not the alphabet: the alarm group leads,
    // the credit card group follows the safe-deposit box, the common keys close.
    const auto entryKeys = keysOf(DataEntryConnection().toJson());
    EXPECT_EQ(entryKeys[1], "Alarms");
    EXPECT_EQ(entryKeys[2], "ApplicationSendKeyDelay");
    EXPECT_LT(indexOf(entryKeys, "SafeSafeDepositPasscode"), indexOf(entryKeys, "CreditCardCustomerServicePhone"));
    EXPECT_LT(indexOf(entryKeys, "WifiWirelessSecurity"), indexOf(entryKeys, "ConnectionTypeInfos"));
    for (const char* key : {"EmailSMTPUseSamesAsIncoming", "UserName", "WebUserName", "WebUsernameHtmlElementName",
                            "IPList", "OTPControlId", "UnsafeCreditCardPin", "ClearTextSecureNote"})
        EXPECT_GE(indexOf(entryKeys, key), 0) << key;
    EXPECT_EQ(indexOf(entryKeys, "EmailSMTPUseSameAsIncoming"), -1);
}

// Key lookup and conversions of the reader, and the reads that fail.
TEST(DataEntryRecords, ReadsAndFailures)
{
    struct Case {
        const RecordType& type;
        const char* json;
        const char* key;
        Json expected; // the value written back under `key`
    };
    const Case cases[] = {
        {DataEntryConnection::staticType(), R"({"iPList": [null]})", "IPList", Json::parse("[null]")},
        {DataEntryConnection::staticType(), R"({"ipList": [null]})", "IPList", nullptr},
        {DataEntryConnection::staticType(), R"({"oTPControlId": "c"})", "OTPControlId", "c"},
        {DataEntryConnection::staticType(), R"({"otpControlId": "c"})", "OTPControlId", nullptr},
        {DataEntryConnection::staticType(), R"({"EmailSMTPUseSameAsIncoming": true})", "EmailSMTPUseSamesAsIncoming",
         nullptr},
        {DataEntryConnection::staticType(), R"({"EmailSMTPUseSamesAsIncoming": true})", "EmailSMTPUseSamesAsIncoming",
         true},
        {DataEntryConnection::staticType(), R"({"BankName": null, "bankName": "B"})", "BankName", "B"},
        {DataEntryConnection::staticType(), R"({"SoftwareLicenseCount": -2.5})", "SoftwareLicenseCount", -2},
        {DataEntryConnection::staticType(), R"({"SoftwareLicenseCount": 2.9})", "SoftwareLicenseCount", 2},
        {DataEntryConnection::staticType(), R"({"WifiWirelessSecurity": 6})", "WifiWirelessSecurity", 6},
        {DataEntryConnection::staticType(), R"({"CreditCardExpirationDate": "2027-05-31"})",
         "CreditCardExpirationDate", "2027-05-31T00:00:00.000"},
        {DataEntryConnection::staticType(), R"({"CreditCardExpirationDate": "2027-05-31T10:20:30.000Z"})",
         "CreditCardExpirationDate", "2027-05-31T10:20:30.000Z"},
        {DataEntryConnection::staticType(), R"({"DoorCodes": [null, {"doorCode": "1234"}]})", "DoorCodes",
         Json::parse(R"([null, {"DoorCode": "1234", "DoorLocation": null, "IsProtected": null, "Note": null,
                                "SafeCode": null, "UnknownProperties": null}])")},
        {DataEntryOtherValue::staticType(), R"({"Order": 2.9})", "Order", 2},
        {DataEntryOtherValue::staticType(), R"({"ValueType": 3})", "ValueType", 3},
        {DataEntryIPListItem::staticType(), R"({"dHCPRange": "r"})", "DHCPRange", "r"},
        {DataEntryIPListDynamicSettings::staticType(), R"({"TagOperator": 2})", "TagOperator", 2},
        {CustomFieldEntity::staticType(), R"({"customFieldTitle": "t", "tag": [1, {"a": null}]})", "Tag",
         Json::parse(R"([1, {"a": null}])")},
        {CustomFieldEntity::staticType(), R"({"CustomFieldType": 1})", "CustomFieldType", 1},
        {MandatoryPropertyEntity::staticType(), R"({"MinimumLength": -3.5})", "MinimumLength", -3},
        {DependantComputer::staticType(), R"({"computerName": "pc", "UnknownProperties": [1]})", "ComputerName", "pc"},
        {ContactLinkHistory::staticType(), R"({"EndDateTime": "2024-02-03T04:05:06.789Z"})", "EndDateTime",
         "2024-02-03T04:05:06.789Z"},
        {ContactLinkHistory::staticType(), R"({"EndDateTime": "2024-02-03T04:05:06"})", "EndDateTime",
         "2024-02-03T04:05:06.000"},
        {MRUConnection::staticType(), R"({"image": {"png": "x"}})", "Image", Json::parse(R"({"png": "x"})")},
        {DocumentConnection::staticType(), R"({"Data": {"a": [1, "b", null]}})", "Data",
         Json::parse(R"({"a": [1, "b", null]})")},
        {DocumentConnection::staticType(), R"({"Size": 2048.9})", "Size", 2048},
        {DocumentConnection::staticType(), R"({"pDFViewer": 7})", "PDFViewer", 7},
        {DocumentConnection::staticType(), R"({"pdfViewer": 7})", "PDFViewer", nullptr},
        {AttachmentItem::staticType(), R"({"id": "a1", "title": "T", "size": 12})", "ID", nullptr},
        {AttachmentItem::staticType(), R"({"id": "a1", "title": "T", "size": 12})", "Title", "T"},
        {AttachmentItem::staticType(), R"({"id": "a1", "title": "T", "size": 12})", "Size", 12},
        {AttachmentItem::staticType(), R"({"CreationDate": "2024-01-02T03:04:05Z"})", "CreationDate",
         "2024-01-02T03:04:05.000Z"},
        {AttachmentItem::staticType(), R"({"Document": {"DocumentType": 7}})", "Document",
         [] {
             Json doc = DocumentConnection().toJson();
             doc["DocumentType"] = 7;
             return doc;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type.name()) + " " + c.json);
        const Json out = Record::readNew(c.type, Json::parse(c.json))->toJson();
        EXPECT_EQ(out[c.key], c.expected);
    }
    // The untyped setters take a text or null; anything else fails and changes nothing.
    AttachmentItem attachment;
    attachment.setFieldJson("SafePassword", "typed");
    EXPECT_THROW(attachment.setFieldJson("SafePassword", 5), std::exception);
    EXPECT_EQ(attachment.safePassword(), QStringLiteral("typed"));
    attachment.setFieldJson("SafePassword", nullptr);
    EXPECT_FALSE(attachment.safePassword());
    DataEntryOtherValue other;
    EXPECT_THROW(other.setFieldJson("Value", Json::array()), std::exception);
    EXPECT_FALSE(other.value());

    EXPECT_EQ(keysOf(DependantComputer::fromJson(Json::parse(R"({"UnknownProperties": [1]})")).toJson()),
              std::vector<std::string>{"ComputerName"});

    struct Failure {
        const RecordType& type;
        const char* json;
        const char* error;
    };
    const Failure failures[] = {
        {DataEntryConnection::staticType(), R"({"VehicleType": 10})",
         "VehicleType: `10` is not one of the supported values: 0, 1, 2, 3, 4, 5, 6, 7, 8, 9"},
        {DataEntryConnection::staticType(), R"({"WifiWirelessSecurity": 7})",
         "WifiWirelessSecurity: `7` is not one of the supported values: 0, 1, 2, 3, 4, 5, 6"},
        {DataEntryOtherValue::staticType(), R"({"ValueType": 4})",
         "ValueType: `4` is not one of the supported values: 0, 1, 2, 3"},
        {DocumentConnection::staticType(), R"({"PDFViewer": 8})",
         "PDFViewer: `8` is not one of the supported values: 0, 1, 2, 3, 4, 5, 6, 7"},
        {AttachmentItem::staticType(), R"({"DisplayMode": 5})",
         "DisplayMode: `5` is not one of the supported values: 0, 1, 2, 3, 4"},
        {DataEntryIPListDynamicSettings::staticType(), R"({"TagOperator": 3})",
         "TagOperator: `3` is not one of the supported values: 0, 1, 2"},
    };
    for (const auto& f : failures)
        EXPECT_EQ(readError(f.type, f.json), f.error) << f.json;
    // Wrong JSON types fail the whole read.
    for (const auto& [type, json] : std::vector<std::pair<const RecordType*, const char*>>{
             {&DataEntryConnection::staticType(), R"({"ProxyPort": "8080"})"},
             {&DataEntryConnection::staticType(), R"({"IPListDynamicSettings": [1]})"},
             {&DataEntryConnection::staticType(), R"({"Alarms": [1]})"},
             {&DataEntryOtherValue::staticType(), R"({"Order": "2"})"},
             {&DataEntryAlarmValue::staticType(), R"({"Note": 1})"},
             {&DocumentConnection::staticType(), R"({"CustomKeyboardLanguage": "de"})"},
             {&AttachmentItem::staticType(), R"({"CreationDate": 5})"},
             {&AttachmentItem::staticType(), R"({"CreationDate": "yesterday"})"},
             {&FavoriteFolder::staticType(), R"({"IDs": [1]})"},
             {&FavoriteFolder::staticType(), R"({"Payloads": ["x"]})"},
             {&ContactLinkHistory::staticType(), R"({"EndDateTime": 1})"},
         })
        EXPECT_NE(readError(*type, json), "no error") << json;
}

// The data entry's kind is the first descriptor of "ConnectionTypeInfos".
TEST(DataEntryRecords, KindIsTheFirstTypeInfo)
{
    struct Case {
        const char* json;
        std::optional<DataEntryConnectionType> kind;
    };
    const Case cases[] = {
        {R"({})", std::nullopt},
        {R"({"ConnectionTypeInfos": []})", std::nullopt},
        {R"({"ConnectionTypeInfos": [null, {"DataEntryConnectionType": 2}]})", std::nullopt},
        {R"({"ConnectionTypeInfos": [{"DataEntryConnectionType": 2}, {"DataEntryConnectionType": 3}],
             "ConnectionTypes": [{"DataEntryConnectionType": 3}]})",
         DataEntryConnectionType(2)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DataEntryConnection::fromJson(Json::parse(c.json)).kind(), c.kind) << c.json;
}

// Every place of Connection that holds these records, filled, reads typed and writes back
// byte for byte, through both readers; so do the records no Connection holds.
TEST(DataEntryRecords, FixturesRoundTripThroughBothReaders)
{
    const std::string text = fixtureText("connection-subrecords.json");
    ASSERT_FALSE(text.empty());
    const Connection c = Connection::fromJson(Json::parse(text));
    EXPECT_EQ(c.toJson().dump(2) + "\n", text);
    EXPECT_EQ(Connection::fromText(text).toJson().dump(2) + "\n", text);
    ASSERT_TRUE(c.dataEntry() && c.document() && c.autofill());
    EXPECT_TRUE(c.dataEntry()->ipListDynamicSettings());
    ASSERT_TRUE(c.dataEntry()->alarms());
    EXPECT_TRUE(c.dataEntry()->alarms()->at(1).as<DataEntryAlarmValue>());
    ASSERT_TRUE(c.metaInformation() && c.metaInformation()->contactLinkHistory());
    EXPECT_TRUE(c.metaInformation()->contactLinkHistory()->at(1).as<ContactLinkHistory>());
    EXPECT_TRUE(c.metaInformation()->customFieldEntities()->at(1).as<CustomFieldEntity>());
    EXPECT_TRUE(c.metaInformation()->otherContactLinkList()->at(1).as<ContactLinkItem>());
    EXPECT_TRUE(c.internal()->mruConnections()->at(1).as<MRUConnection>());
    EXPECT_TRUE(c.internal()->override()->customFieldEntities()->at(1).as<CustomFieldEntity>());
    EXPECT_TRUE(c.template_()->mandatoryProperties()->at(1).as<MandatoryPropertyEntity>());

    const std::string shared = fixtureText("shared-records.json");
    ASSERT_FALSE(shared.empty());
    const Json records = Json::parse(shared);
    for (const auto& [name, json] : records.items()) {
        SCOPED_TRACE(name);
        const RecordType* type = nullptr;
        for (const RecordType* t : RecordType::registered())
            if (t->name() == name)
                type = t;
        ASSERT_TRUE(type);
        EXPECT_EQ(Record::readNew(*type, json)->toJson().dump(2), json.dump(2));
        EXPECT_EQ(Record::readNewText(*type, json.dump())->toJson().dump(2), json.dump(2));
    }
}

// Sets one field at a time and searches for what its text form holds: exactly the
// texts, numbers and dates that hold no secret are found.
TEST(DataEntryRecords, SearchesExactlyItsPropertiesAndNoSecret)
{
    // Secrets, their protected twins, and the plain copies of secrets.
    const std::set<std::string> secrets = {
        "ApplicationSendKeyPassword", "SafeApplicationSendKeyPassword", "UnsafeApplicationSendKeyPassword",
        "BankPin", "SafeBankPin", "SafeDepositBoxNumber", "SafeDepositPasscode", "SafeSafeDepositBoxNumber",
        "SafeSafeDepositPasscode", "CreditCardNumber", "CreditCardPassword", "CreditCardPin", "CreditCardSecureCode",
        "CreditCardSecurity", "CreditCardVerifiedBy", "SafeCreditCard", "SafeCreditCardPassword", "SafeCreditCardPin",
        "SafeCreditCardSC", "SafeCreditCardSecureCode", "SafeCreditCardVerifiedBy", "UnsafeCreditCardPin",
        "EmailIMAPEncryptedPassword", "EmailIMAPPassword", "EmailPOP3EncryptedPassword", "EmailPOP3Password",
        "EmailSMTPEncryptedPassword", "EmailSMTPPassword", "PassportNumber", "SafePassportNumber",
        "EncryptedSecureNote", "SecureNoteRtf", "ClearTextSecureNote", "SafeSecurityAnswer1", "SafeSecurityAnswer2",
        "SafeSecurityAnswer3", "SafeSecurityAnswer4", "SafeSecurityAnswer5", "SecurityAnswer1", "SecurityAnswer2",
        "SecurityAnswer3", "SecurityAnswer4", "SecurityAnswer5", "SafeSoftwareSerials", "SoftwareSerials",
        "SafeWalletDriverLicense", "SafeWalletSocialSecurityNumber", "WalletDriverLicense",
        "WalletSocialSecurityNumber", "SafeWebOTPKey", "SafeWebPassword", "WebOTPKey", "WebPassword",
        "SafeWifiAttachedStoragePassword", "SafeWifiBaseStationPassword", "SafeWifiWirelessNetworkPassword",
        "WifiAttachedStoragePassword", "WifiBaseStationPassword", "WifiWirelessNetworkPassword", "Password",
        "SafePassword"};
    ASSERT_EQ(secrets.size(), 61u);
    const RecordType& type = DataEntryConnection::staticType();
    std::vector<std::string> expected, found;
    for (quint16 index : type.writeOrder()) {
        const FieldDef& f = type.field(index);
        DataEntryConnection d;
        QString search = QStringLiteral("xqzv");
        switch (f.kind) {
        case FieldKind::Text:
            d.setFieldValueAt(index, QStringLiteral("AxqzvB"));
            break;
        case FieldKind::Int:
            d.setFieldValueAt(index, qint64(993));
            search = QStringLiteral("99");
            break;
        case FieldKind::DateTime:
            d.setFieldValueAt(index, DateTime(2024, 3, 1, 13, 5));
            search = QStringLiteral("2024-03");
            break;
        case FieldKind::Bool:
            d.setFieldValueAt(index, true);
            search = QStringLiteral("true");
            break;
        case FieldKind::Enum:
            d.setFieldValueAt(index, f.enumType().members().back().code);
            search = QString::number(f.enumType().members().back().code);
            break;
        default: { // a sub-record, a list of them, "UnknownProperties": all holding the probe
            Json value = f.kind == FieldKind::Record ? Json::object({{"Folder", "xqzv"}, {"Keywords", "xqzv"}})
                                                     : Json::array({"xqzv"});
            if (f.kind == FieldKind::RecordList) {
                auto item = f.recordType().create();
                for (quint16 i : item->recordType().writeOrder())
                    if (item->recordType().field(i).kind == FieldKind::Text)
                        item->setFieldValueAt(i, QStringLiteral("xqzv"));
                value = Json::array({item->toJson()});
            }
            d.setFieldJson(f.key, value);
        }
        }
        if ((f.kind == FieldKind::Text || f.kind == FieldKind::Int || f.kind == FieldKind::DateTime)
            && !secrets.count(f.key))
            expected.push_back(f.key);
        if (d.searchInProperties(search))
            found.push_back(f.key);
    }
    EXPECT_EQ(found, expected);
    EXPECT_EQ(expected.size(), 206u);

    struct Case {
        const char* json;
        const char16_t* search;
        bool found;
    };
    const Case cases[] = {
        {R"({"BankBranch": "London"})", u"lond", true},
        {R"({"BankBranch": "London"})", u"LOND", true},
        {R"({"BankName": "Café"})", u"cafe", true},
        {R"({"BankName": "Cafe"})", u"café", false},
        {R"({"EmailIMAPPort": 993})", u"99", true},
        {R"({"PassportExpiration": "2024-03-01T00:00:00.000"})", u"2024-03", true},
        {R"({"PassportExpiration": "2024-03-01T00:00:00.000"})", u"2024-03-01T", false},
        {R"({"Password": "secret", "SecurityAnswer1": "secret"})", u"secret", false},
        {R"({"CreditCardHideSensitive": true, "PassportGender": 1, "Alarms": [{"AlarmCode": "4711"}]})", u"true",
         false},
        {R"({"CreditCardHideSensitive": true, "PassportGender": 1, "Alarms": [{"AlarmCode": "4711"}]})", u"4711",
         false},
        {R"({"CreditCardHideSensitive": true, "PassportGender": 1, "Alarms": [{"AlarmCode": "4711"}]})", u"", false},
        {R"({"BankName": ""})", u"", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DataEntryConnection::fromJson(Json::parse(c.json)).searchInProperties(
                      QString::fromStdU16String(c.search)),
                  c.found)
            << c.json;
}

// What each twin carries: texts only, with their variables; everything else null.
TEST(DataEntryRecords, TwinsCarryOnlyTheirTexts)
{
    struct Case {
        const char* what;
        const RecordType& type;
        const char* json;
        const char* twin; // without its nulls; "null" for no twin
    };
    const Case cases[] = {
        {"linked ids, flags, numbers, dates, enumerations are null", DataEntryConnection::staticType(),
         R"({"Host": "h-$NAME$", "BankName": "", "CredentialConnectionID": "c", "PersonalConnectionID": "p",
             "ApplicationSendKeyDelay": 500, "CreditCardHideSensitive": true, "PassportGender": 1,
             "UnknownProperties": [1], "CredentialRepositoryID": "r"})",
         R"({"CredentialRepositoryID": "r", "Host": "h-web"})"},
        {"a source of a date, a number and an enumeration has no twin", DataEntryConnection::staticType(),
         R"({"CreditCardExpirationDate": "2027-01-01T00:00:00.000", "EmailIMAPPort": 993, "WalletType": 1})",
         "null"},
        {"settings of flags only resolve to null", DataEntryConnection::staticType(),
         R"({"IPListDynamicSettings": {"DuplicateCheckMode": 1, "FilterByFolder": true}})",
         R"({})"},
        {"settings with a folder keep only their texts", DataEntryConnection::staticType(),
         R"({"IPListDynamicSettings": {"DuplicateCheckMode": 1, "Folder": "f", "Keywords": "k"}})",
         R"({"IPListDynamicSettings": {"Folder": "f", "Keywords": "k"}})"},
        {"a null alarm gives an all-null twin", DataEntryConnection::staticType(),
         R"({"Alarms": [{"AlarmCode": "1", "IsProtected": true, "Note": "$NAME$"}, null]})",
         R"({"Alarms": [{"AlarmCode": "1", "Note": "web"}, {}]})"},
        {"door code: empty code and flag null", DataEntryDoorCodeValue::staticType(),
         R"({"DoorCode": "", "IsProtected": true, "DoorLocation": "x"})", R"({"DoorLocation": "x"})"},
        {"custom field: flag, type and tag null", CustomFieldEntity::staticType(),
         R"({"CustomFieldHidden": true, "CustomFieldType": 1, "Tag": 3, "CustomFieldTitle": "T $NAME$",
             "CustomFieldValue": ""})",
         R"({"CustomFieldTitle": "T web"})"},
        {"equivalent URL: compare type null", EquivalentUrlItem::staticType(),
         R"({"CompareType": 2, "Url": "https://$NAME$"})", R"({"Url": "https://web"})"},
        {"auto-fill control: flags null", WebCustomAutoFillHtmlItem::staticType(),
         R"({"Secure": true, "Prompt": false, "SecureValue": "", "Name": "n"})", R"({"Name": "n"})"},
        {"mandatory property: numbers and property null", MandatoryPropertyEntity::staticType(),
         R"({"MaximumLength": 3, "Property": 2, "PropertyName": "p"})", R"({"PropertyName": "p"})"},
        {"contact link: its link id null", ContactLinkItem::staticType(),
         R"({"ContactLinkID": "c1", "Description": "d", "Id": "i"})", R"({"Description": "d", "Id": "i"})"},
        {"recently used: only its address", MRUConnection::staticType(),
         R"({"Url": "u-$NAME$", "Name": "n", "ID": "i", "Date": "2024-01-01T00:00:00.000"})",
         R"({"Url": "u-web"})"},
        {"auto-fill: the flag null", AutofillConnection::staticType(),
         R"({"QuickAccess": true, "Website": "w", "UnknownProperties": [1]})", R"({"Website": "w"})"},
        {"document: its eleven texts only", DocumentConnection::staticType(),
         R"({"ReadOnly": true, "DocumentType": 7, "Title": "", "Filename": "f", "Data": {"a": 1}, "Size": 3,
             "Program": "p", "IsEmpty": false})",
         R"({"Filename": "f", "Program": "p"})"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(twinOf(c.type, c.json), Json::parse(c.twin)) << c.what;

    // A resolved history item carries nothing; its list keeps its length.
    const auto meta = ConnectionMetaInformation::fromJson(Json::parse(
        R"({"ContactLinkHistory": [{"ContactLinkCustom": "x", "EndDateTime": "2024-01-01T00:00:00.000"}],
            "OtherContactLinkList": [{"ContactLinkCustom": "y"}]})"));
    const RecordBox twin = RecordResolver::resolveRecord(&meta, ResolveContext{&entry(), false, 0});
    ASSERT_TRUE(twin);
    EXPECT_EQ(withoutNulls(twin->toJson()),
              Json::parse(R"({"ContactLinkHistory": [{}], "OtherContactLinkList": [{"ContactLinkCustom": "y"}]})"));
    const auto* history = twin.as<ConnectionMetaInformation>()->contactLinkHistory();
    ASSERT_TRUE(history && history->size() == 1);
    EXPECT_TRUE(history->at(0).as<ContactLinkHistory>());

    // The document twin takes exactly its eleven texts, whatever else the source holds.
    DocumentConnection document;
    const RecordType& documentType = DocumentConnection::staticType();
    std::vector<std::string> texts;
    for (quint16 index : documentType.writeOrder()) {
        const FieldDef& f = documentType.field(index);
        if (f.kind == FieldKind::Text) {
            document.setFieldValueAt(index, QStringLiteral("t"));
            texts.push_back(f.key);
        } else if (f.kind == FieldKind::Bool) {
            document.setFieldValueAt(index, true);
        } else if (f.kind == FieldKind::Int || f.kind == FieldKind::Enum) {
            document.setFieldValueAt(index, qint64(1));
        } else {
            document.setFieldJson(f.key, Json::array({1}));
        }
    }
    const RecordBox documentTwin = RecordResolver::resolveRecord(&document, ResolveContext{&entry(), false, 0});
    ASSERT_TRUE(documentTwin);
    EXPECT_EQ(keysOf(withoutNulls(documentTwin->toJson())), texts);
    EXPECT_EQ(texts.size(), 11u);

    // Through the resolved entry settings: the data entry slot keeps its twin only when
    // the twin holds something.
    for (const auto& [json, hasTwin] : std::vector<std::pair<const char*, bool>>{
             {R"({"DataEntry": {"EmailIMAPPort": 993, "WalletType": 1, "CredentialConnectionID": "c"}})", false},
             {R"({"DataEntry": {"BankName": "$NAME$ bank"}, "Document": {"Title": "d"}, "Autofill": {"Website": "w"}})",
              true},
         }) {
        const TwinTestEntry owner(QStringLiteral("acme"), Connection::fromJson(Json::parse(json)));
        ResolvedConnection resolved(&owner.settings(), &owner);
        resolved.init();
        EXPECT_EQ(resolved.dataEntry() != nullptr, hasTwin) << json;
        if (hasTwin) {
            EXPECT_EQ(resolved.dataEntry()->bankName(), QStringLiteral("acme bank"));
            EXPECT_EQ(resolved.document()->title(), QStringLiteral("d"));
            EXPECT_EQ(resolved.autofill()->website(), QStringLiteral("w"));
        }
    }

    // Secrets are carried as read: variables enter them only when the entry allows it.
    EXPECT_EQ(twinOf(CustomFieldEntity::staticType(), R"({"CustomFieldValueSensitive": "pw$NAME$"})"),
              Json::parse(R"({"CustomFieldValueSensitive": "pw$NAME$"})"));
}

TEST(DataEntryRecords, FavouritesAndAttachmentPasswords)
{
    FavoriteItemPayload payload;
    payload.setName(QStringLiteral("Mail"));
    payload.setIsPrivate(false);
    payload.setExpiration(DateTime(2025, 6, 7, 8, 9, 10, 11, 12, true));
    FavoriteFolder folder;
    folder.setName(QStringLiteral("Work\\Mail"));
    folder.setIdList(QStringLiteral("a;b"));
    folder.setIds(TextList{QStringLiteral("a"), std::nullopt});
    folder.setPayloads(RecordList{RecordBox(payload), RecordBox()});
    const Json written = folder.toJson();
    EXPECT_EQ(FavoriteFolder::fromJson(written), folder) << "the favourites' deep copy relies on it";
    const Json item = written["Payloads"][0];
    EXPECT_EQ(item.size(), 27u);
    EXPECT_EQ(keysOf(item).back(), "IsPrivate");
    EXPECT_EQ(item["IsPrivate"], false);

    FavoriteFolderContainer container;
    container.setCacheID(QStringLiteral("6f1c2a4e-0000-4000-8000-000000000000"));
    container.setFolders(RecordList{RecordBox(folder), RecordBox(FavoriteFolder())});
    const Json out = container.toJson();
    EXPECT_EQ(keysOf(out), (std::vector<std::string>{"CacheID", "Folders", "UnknownProperties"}));
    ASSERT_TRUE(out["Folders"].is_array());
    ASSERT_EQ(out["Folders"].size(), 2u);
    EXPECT_TRUE(out["Folders"][0].is_object() && out["Folders"][1].is_object());
    EXPECT_TRUE(out["UnknownProperties"].is_null());

    struct Case {
        const char* value;
        bool protectedForm;
    };
    const Case cases[] = {
        {R"({"Data": "q83vEjRWeJA=", "Type": 1})", true},
        {R"({"Type": 1, "Data": ""})", true},
        {"MyData1", false},
        {R"({"Data": 1})", false},
        {R"({"Data": "x"})", false},
        {R"({"Data": "x", "Type": "1"})", false},
        {R"(["Data", 1])", false},
        {R"({"Data": "x", "Type": 1)", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AttachmentItem::isProtectedPassword(QString::fromUtf8(c.value)), c.protectedForm) << c.value;
}
