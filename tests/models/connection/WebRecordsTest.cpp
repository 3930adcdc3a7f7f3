#include "models/Connection.h"
#include "models/RecordResolver.h"
#include "models/connection/BeyondTrustPasswordSafeConsoleConnection.h"
#include "models/connection/CitrixConnection.h"
#include "models/connection/ControlRConnection.h"
#include "models/connection/DeskRollConnection.h"
#include "models/connection/GetScreenConnection.h"
#include "models/connection/IDracConnection.h"
#include "models/connection/ILOConnection.h"
#include "models/connection/LogMeInConnection.h"
#include "models/connection/PowerShellUniversalConnection.h"
#include "models/connection/SplunkConnection.h"
#include "models/connection/TeamViewerConsoleConnection.h"
#include "models/connection/TicketingConnection.h"
#include "models/connection/WebConnection.h"
#include "models/connection/WindowsAdminCenterConnection.h"
#include "../RecordForms.h"
#include "../TwinTestEntry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace models;

namespace {

const TwinTestEntry& entry()
{
    static const TwinTestEntry e(QStringLiteral("web"));
    return e;
}

Json twinOf(const Record& record)
{
    const RecordBox twin = RecordResolver::resolveRecord(&record, ResolveContext{&entry(), false, 0});
    return twin ? withoutNulls(twin->toJson()) : Json();
}

// Every text row set to `text`.
void fillTexts(Record& record, const QString& text)
{
    const RecordType& type = record.recordType();
    for (quint16 i : type.writeOrder())
        if (type.field(i).kind == FieldKind::Text)
            record.setFieldValueAt(i, FieldValue(text));
}

} // namespace

// The key form of an empty record: its size, and where given keys stand (a negative
// position counts from the end). Every key is written once.
TEST(WebRecords, EmptyRecordsWriteTheirKeysInOrder)
{
    struct Case {
        const RecordType& type;
        int count;
        std::map<std::string, int> positions;
    };
    const Case cases[] = {
        {WebConnection::staticType(), 113,
         {{"UnknownProperties", 0}, {"WebBrowserApplication", 1}, {"FormId", 44}, {"Password", 67}, {"IsEmpty", -1}}},
        {WindowsAdminCenterConnection::staticType(), 114, {{"Url", -1}, {"PasswordControlId", 68}}},
        {CitrixConnection::staticType(), 134,
         {{"ApplicationName", 109}, {"Host", 124}, {"Password", 125}, {"PasswordControlId", 126}, {"Port", 127},
          {"UserNameControlId", -1}, {"FormId", 44}, {"SafePassword", 89}, {"IsEmpty", 108}}},
        {BeyondTrustPasswordSafeConsoleConnection::staticType(), 132, {{"AccountID", 113}, {"TemplateID", -1}}},
        {LogMeInConnection::staticType(), 124, {{"DashboardCredentialConnectionID", 109}, {"UserNameControlId", -1}}},
        {ILOConnection::staticType(), 119, {{"FormId", 109}, {"Version", -1}}},
        {IDracConnection::staticType(), 120, {{"AutoFillTimer", 110}, {"SubmitControlId", -1}}},
        {TeamViewerConsoleConnection::staticType(), 117, {{"Mode", 111}, {"UserNameControlId", -1}}},
        {GetScreenConnection::staticType(), 115, {{"Mode", 111}, {"UserNameControlId", -1}}},
        {DeskRollConnection::staticType(), 116, {{"ConnectMode", 111}, {"UserNameControlId", -1}}},
        {ControlRConnection::staticType(), 117, {{"DeviceID", 110}, {"PasswordControlId", 113}, {"UserNameControlId", -1}}},
        {PowerShellUniversalConnection::staticType(), 114, {{"PasswordControlId", 110}, {"Url", 112}}},
        {TicketingConnection::staticType(), 114, {{"PasswordControlId", 68}, {"Url", -1}}},
        {SplunkConnection::staticType(), 114, {{"Host", -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.name());
        const auto keys = emptyForm(c.type);
        EXPECT_EQ(int(keys.size()), c.count);
        EXPECT_EQ(keys.front(), "UnknownProperties");
        for (const auto& [key, at] : c.positions)
            EXPECT_EQ(indexOf(keys, key), at < 0 ? int(keys.size()) + at : at) << key;
        auto sorted = keys;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a key written twice";
    }
}

// Each family's full form (every key set) is written back byte for byte by both readers.
TEST(WebRecords, FullFormsRoundTripThroughBothReaders)
{
    CitrixConnection citrix;
    fillTexts(citrix, QStringLiteral("t\u00e9"));
    citrix.setWebBrowserApplication(WebBrowserApplication::Edge);
    citrix.setScreenSize(CitrixScreenSize::CurrentScreenSize);
    citrix.setAutoFillDelay(7);
    citrix.setClearCache(false);
    citrix.setFileData(Json::parse(R"({"a":[1,2]})"));
    citrix.setUnknownProperties(Json::parse(R"([{"k":1}])"));
    citrix.setEquivalentUrlItems(Json::parse(R"([null,{"CompareType":null,"UnknownProperties":null,"Url":"u"}])"));
    WebConnection web;
    fillTexts(web, QStringLiteral("w"));
    web.setSubmitWithoutUserName(true);
    IDracConnection idrac;
    idrac.setAutoFillTimer(30);
    idrac.setHtmlControlMode(IDracHtmlControlMode::Custom);

    const Record* records[] = {&citrix, &web, &idrac};
    for (const Record* record : records) {
        SCOPED_TRACE(record->recordType().name());
        const std::string text = record->toJson().dump();
        EXPECT_EQ(Record::readNew(record->recordType(), Json::parse(text))->toJson().dump(), text);
        EXPECT_EQ(Record::readNewText(record->recordType(), text)->toJson().dump(), text);
    }
    EXPECT_EQ(CitrixConnection::fromText(citrix.toJson().dump()), citrix);
}

TEST(WebRecords, BadValuesFailTheRead)
{
    struct Case {
        const RecordType& type;
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {WebConnection::staticType(), R"({"WebBrowserApplication":7})",
         "WebBrowserApplication: `7` is not one of the supported values: 0, 1, 2, 3, 4, 5, 6"},
        {CitrixConnection::staticType(), R"({"ScreenSize":21})",
         "ScreenSize: `21` is not one of the supported values: 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, "
         "15, 16, 17, 18, 19, 20"},
        {WindowsAdminCenterConnection::staticType(), R"({"Url":5})", "Url"},
        {WebConnection::staticType(), R"({"ClearCache":1})", "ClearCache"},
        {WebConnection::staticType(), R"({"EquivalentUrlItems":[1]})", "EquivalentUrlItems"},
    };
    for (const Case& c : cases) {
        const std::string error = readError(c.type, c.json);
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.json << " gave " << error;
    }
    EXPECT_EQ(WebConnection::fromJson(Json::parse(R"({"WebBrowserApplication":6})")).webBrowserApplication(),
              WebBrowserApplication::Edge);
}

// A console's redeclared key has one storage: the web record's accessors reach it, and
// the key is written once, in the console's own block.
TEST(WebRecords, RedeclaredKeysHaveOneStorage)
{
    CitrixConnection citrix;
    WebConnection& asWeb = citrix;
    asWeb.setPasswordControlId(QStringLiteral("pwd"));
    EXPECT_EQ(citrix.passwordControlId(), QStringLiteral("pwd"));
    EXPECT_EQ(citrix.fieldsSet(), 1);
    EXPECT_TRUE(citrix.recordType().isShadowed(WebConnection::f_passwordControlId));
    const Json json = citrix.toJson();
    const auto keys = keysOf(json);
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "PasswordControlId"), 1);
    EXPECT_GT(indexOf(keys, "PasswordControlId"), indexOf(keys, "IsEmpty"));
    EXPECT_EQ(json["PasswordControlId"], "pwd");

    // camelCase is read into the redeclared field too; PascalCase wins when both hold text.
    const auto tv = TeamViewerConsoleConnection::fromJson(
        Json::parse(R"({"passwordControlId":"a","UserNameControlId":"b","userNameControlId":"c"})"));
    EXPECT_EQ(tv.passwordControlId(), QStringLiteral("a"));
    EXPECT_EQ(tv.userNameControlId(), QStringLiteral("b"));
}

// "Web" may hold a console, which writes its own form; reading "Web" gives a web record.
TEST(WebRecords, WebSlotWritesTheConsoleItHolds)
{
    CitrixConnection citrix;
    citrix.setPassword(QStringLiteral("p"));
    Connection connection;
    connection.setFieldValueAt(Connection::f_web, FieldValue(RecordBox(citrix.clone())));
    const Json web = connection.toJson()["Web"];
    EXPECT_EQ(web.size(), 134u);
    EXPECT_EQ(Connection::fromJson(connection.toJson()).web()->recordType().name(), std::string("WebConnection"));
}

// What the twins carry: the web record its 43 texts; a console only its own texts.
TEST(WebRecords, TwinsCarryTheirTables)
{
    const std::vector<std::string> webTexts = {
        "CustomJavaScriptLinkID", "CustomJavaScript", "DefaultDownloadPath", "Domain", "DomainControlId",
        "EquivalentURLs", "FormId", "LanguageCode", "MobileDomainControlId", "MobileFormId", "MobileOTPControlId",
        "MobilePasswordControlId", "MobileSubmitControlId", "MobileUserNameControlId", "OTPAccount",
        "OTPApplication", "OTPControlId", "OTPCredentialId", "OTPKey", "OTPPrivateVaultSearchString", "Password",
        "PasswordControlId", "ProxyCredentialConnectionGroup", "ProxyCredentialConnectionID",
        "ProxyCredentialDynamicDescription", "ProxyCredentialDynamicValue", "ProxyCredentialRepositoryID",
        "ProxyDomain", "ProxyExcludedList", "ProxyPassword", "ProxyUrl", "ProfileFolderName", "ProfileName",
        "ProxyUsername", "RegularExpression", "SafeOTPKey", "SafePassword", "SafeProxyPassword", "SubmitControlId",
        "UserDataPath", "UserName", "UserNameControlId", "AdditionalBrowserArguments"};
    WebConnection web;
    fillTexts(web, QStringLiteral("$NAME$"));
    web.setAutoFillLogin(true);
    const Json twin = twinOf(web);
    EXPECT_EQ(keysOf(twin), webTexts);
    EXPECT_EQ(twin["UserName"], "web");
    EXPECT_EQ(twin["Password"], "$NAME$") << "a secret takes no variables unless the entry allows it";

    std::vector<std::string> carried;
    for (quint16 i : WebConnection::staticType().resolveOrder())
        carried.push_back(WebConnection::staticType().field(i).key);
    EXPECT_EQ(carried.size(), 47u) << "43 texts and 4 lists";

    struct Case {
        const RecordType& type;
        std::vector<std::string> carried;
    };
    const Case cases[] = {
        {WindowsAdminCenterConnection::staticType(), {"Url"}},
        {TicketingConnection::staticType(), {"Url"}},
        {SplunkConnection::staticType(), {"Host"}},
        {CitrixConnection::staticType(),
         {"ApplicationName", "ApplicationPath", "ApplicationWorkingFolder", "ClientIni", "ConfigFileName",
          "CustomUserNameControlId", "EmbeddedConfiguration", "FileName", "Host", "Password", "PasswordControlId",
          "ServerIni", "SubmitControlId", "Url", "UserNameControlId"}},
        {IDracConnection::staticType(),
         {"CustomPasswordControlId", "CustomUserNameControlId", "PasswordControlId", "Url", "UserNameControlId",
          "SubmitControlId"}},
        {TeamViewerConsoleConnection::staticType(),
         {"PasswordControlId", "SafeTeamViewerPassword", "TeamViewerId", "TeamViewerPassword", "UserNameControlId"}},
        {ControlRConnection::staticType(),
         {"DeviceID", "Host", "PasswordControlId", "SubmitControlId", "UserNameControlId"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.name());
        auto record = c.type.create();
        fillTexts(*record, QStringLiteral("$NAME$"));
        EXPECT_EQ(keysOf(twinOf(*record)), c.carried);
    }

    // A console whose only values are web keys has no twin.
    WindowsAdminCenterConnection wac;
    wac.setUserName(QStringLiteral("u"));
    EXPECT_TRUE(twinOf(wac).is_null());
    wac.setUrl(QStringLiteral("https://$NAME$"));
    EXPECT_EQ(twinOf(wac), Json::parse(R"({"Url":"https://web"})"));
}

// The property searches: the web record's 44 fields, a console's own list, never a secret.
TEST(WebRecords, SearchesLookAtTheirOwnFields)
{
    struct Case {
        const char* type;
        const char* json;
        const char* search;
        bool found;
    };
    const Case cases[] = {
        {"Web", R"({"ProxyUsername":"root"})", "ROOT", true},
        {"Web", R"({"ProxyPort":8080})", "8080", true},
        {"Web", R"({"Domain":"caf\u00e9"})", "cafe", true},
        {"Web", R"({"Password":"secret","SafePassword":"secret","OTPKey":"secret"})", "secret", false},
        {"Web", R"({"Password":"secret"})", "", false},
        {"Web", R"({"UrlEncodeBasicAuthentication":true})", "true", false},
        {"Ticketing", R"({"Url":"https://desk"})", "desk", false},
        {"Ticketing", R"({"UserName":"desk"})", "desk", true},
        {"Splunk", R"({"Host":"logs"})", "logs", false},
        {"WindowsAdminCenter", R"({"UserName":"admin"})", "admin", false},
        {"WindowsAdminCenter", R"({"Url":"https://admin"})", "ADMIN", true},
        {"Citrix", R"({"Port":2598})", "259", true},
        {"Citrix", R"({"Password":"pw","SafePassword":"pw","UserName":"pw"})", "pw", false},
        {"BeyondTrustPasswordSafeConsole", R"({"AdminSessionPassword":"k","ApplicationAPIKey":"k"})", "k", false},
        {"BeyondTrustPasswordSafeConsole", R"({"SystemName":"Sys"})", "sys", true},
        {"LogMeIn", R"({"RssUrl":"feed","DashboardPassword":"feed"})", "feed", false},
        {"LogMeIn", R"({"DashboardHostUrl":"host"})", "HOST", true},
        {"IDrac", R"({"AutoFillTimer":30})", "30", true},
        {"TeamViewerConsole", R"({"TeamViewerPassword":"tv"})", "tv", false},
        {"DeskRoll", R"({"SelectedConnectionName":"Office"})", "office", true},
        {"ControlR", R"({"UserName":"x","Mode":2})", "x", false},
    };
    for (const Case& c : cases) {
        const Json settings = {{c.type, Json::parse(c.json)}};
        const Connection connection = Connection::fromJson(settings);
        const Record* record = connection.fieldValue(c.type)
            ? std::get<RecordBox>(*connection.fieldValue(c.type)).get()
            : nullptr;
        ASSERT_NE(record, nullptr) << c.type;
        EXPECT_EQ(record->searchInProperties(QString::fromUtf8(c.search)), c.found) << c.type << " " << c.json;
    }
}
