// The small JSON records of options, search, dashboards, gateways, setup and secure
// send: what they write for the values they hold, what they read from what the back
// ends and the preference store send, and where a read must fail.
#include "models/Attachment.h"
#include "models/AuthenticatedUser.h"
#include "models/DashboardWidget.h"
#include "models/DecryptedEntry.h"
#include "models/LightApplication.h"
#include "models/Vault.h"
#include "models/HandbookPage.h"
#include "models/LockingOptions.h"
#include "models/SearchOptions.h"
#include "models/RecordRules.h"
#include "models/SetupRecords.h"
#include "models/gateway/GatewayRecords.h"

#include "models/JsonKeys.h"
#include "support/LogFile.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

#include <functional>

using namespace models;

namespace {

Json parsed(const char* text)
{
    return Json::parse(text);
}

// A record read from `input` and written back.
template <class T>
std::string roundTrip(const char* input)
{
    return T::fromJson(parsed(input)).toJson().dump();
}

} // namespace

TEST(OptionRecords, ReadFromAnObjectWritesTheExpectedJson)
{
    struct Case {
        const char* name;
        std::string written;
        const char* expected;
    };
    const Case cases[] = {
        {"LockingOptions of nothing: eleven keys in order, all defaults", roundTrip<LockingOptions>("{}"),
         R"({"appIsLocked":false,"useBiometric":false,"usePIN":false,"useWindowsCredentials":false,)"
         R"("lockWhenPause":false,"lockWhenPauseTimestamp":0,"selectedPauseTime":0,"lockWhenInactive":false,)"
         R"("lockWhenInactiveTimestamp":0,"selectedInactiveTime":0,"skipLocked":false})"},
        {"LockingOptions: one key, a truncated number, nulls and unknown keys",
         roundTrip<LockingOptions>(R"({"usePIN": true, "selectedPauseTime": 2.9, "skipLocked": null, "x": 1})"),
         R"({"appIsLocked":false,"useBiometric":false,"usePIN":true,"useWindowsCredentials":false,)"
         R"("lockWhenPause":false,"lockWhenPauseTimestamp":0,"selectedPauseTime":2,"lockWhenInactive":false,)"
         R"("lockWhenInactiveTimestamp":0,"selectedInactiveTime":0,"skipLocked":false})"},
        {"OfflineOptions of null", roundTrip<OfflineOptions>(R"({"forceOffline": null})"), R"({"forceOffline":false})"},
        {"SearchOptions of nothing", roundTrip<SearchOptions>("{}"),
         R"({"includeAll":false,"includeUsername":false,"includeUrl":false,"includeDescription":false,)"
         R"("includeTags":false,"includeHost":false,"includeFolder":false,"includeType":false,)"
         R"("includeStatusMessage":false,"defaultVaultIds":[],"hideEntriesWithoutWebUrl":false})"},
        {"GlobalSearchEntity of nothing: eight keys, source Memory", roundTrip<GlobalSearchEntity>("{}"),
         R"({"entries":null,"partialConnectionModel":null,"vault":null,"ostrelVault":null,"source":"Memory",)"
         R"("application":null,"ostrelUser":null,"user":null})"},
        {"GlobalSearchEntity from Remote", roundTrip<GlobalSearchEntity>(R"({"source": "Remote"})"),
         R"({"entries":null,"partialConnectionModel":null,"vault":null,"ostrelVault":null,"source":"Remote",)"
         R"("application":null,"ostrelUser":null,"user":null})"},
        {"DashboardWidget of nothing writes only its defaults", roundTrip<DashboardWidget>("{}"),
         R"({"dashboardWidgetType":0,"defaultVisibility":1,"isCustomWidget":false})"},
        {"DashboardWidget keeps set keys in table order",
         roundTrip<DashboardWidget>(R"({"title": "T", "version": 2.0, "availabilityType": 1})"),
         R"({"availabilityType":1,"dashboardWidgetType":0,"defaultVisibility":1,"isCustomWidget":false,"title":"T","version":2})"},
        {"DashboardWidgetConfigurationModel of nothing: nine keys", roundTrip<DashboardWidgetConfigurationModel>("{}"),
         R"({"BeginGroup":false,"ID":null,"Position":null,"Version":null,"Visibility":null,"label":null,"type":null,)"
         R"("defaultVisibilityLabelKey":null,"isCustom":null})"},
        {"DashboardWidgetConfigurationModel truncates a position",
         roundTrip<DashboardWidgetConfigurationModel>(R"({"Position": 3.0})"),
         R"({"BeginGroup":false,"ID":null,"Position":3,"Version":null,"Visibility":null,"label":null,"type":null,)"
         R"("defaultVisibilityLabelKey":null,"isCustom":null})"},
        {"UserDashboard writes set keys only",
         roundTrip<UserDashboard>(R"({"id": "d", "metadata": {"name": "n", "userId": null}})"),
         R"({"id":"d","metadata":{"name":"n"}})"},
        {"GatewayMetadata without version reads version 1", roundTrip<GatewayMetadata>(R"({"name": "g"})"),
         R"({"name":"g","description":null,"encryptedPrivateKey":null,"publicKeyId":null,"isRunning":null,)"
         R"("isFarm":null,"farmId":null,"lastPing":null,"token":null,"version":1,"networkAccessRules":null,)"
         R"("linkedGatewayId":null,"isVirtual":null,"forceVirtual":false})"},
        {"GatewayPermissions without lists writes empty lists", roundTrip<GatewayPermissions>("{}"),
         R"({"areUserVaultsAllowed":null,"groupIds":[],"userIds":[],"vaultIds":[]})"},
        {"Gateway without id reads the id \"\"", roundTrip<Gateway>("{}"),
         R"({"audit":null,"data":null,"id":"","metadata":null,"permissions":null})"},
        {"VarnexButlerCreateResponse of nothing has both flags false",
         roundTrip<VarnexButlerCreateResponse>(R"({"name": "n"})"),
         R"({"varnexId":null,"administratorEmail":null,"administratorId":null,"administratorLocale":null,)"
         R"("administratorName":null,"name":"n","regionDnsAlias":null,"regionId":null,"regionResourceGroupName":null,)"
         R"("subdomain":null,"isRestore":false,"url":null,"isSubdomainLess":false})"},
        {"DomainQualityScore writes a real score",
         roundTrip<DomainQualityScore>(R"({"name": "a", "brandName": "b", "qualityScore": 3})"),
         R"({"name":"a","brandName":"b","qualityScore":3.0})"},
        {"PayloadOptions without a view limit", roundTrip<PayloadOptions>(R"({"canDeleteNow": true})"),
         R"({"canDeleteNow":true,"viewLimit":null,"sendReadConfirmationEmail":null})"},
        {"Attachment of nothing: five nulls", roundTrip<Attachment>("{}"),
         R"({"audit":null,"data":null,"id":null,"isTrusted":null,"metadata":null})"},
        {"AttachmentMetaData truncates its size and writes every key",
         roundTrip<AttachmentMetaData>(R"({"fileSize": 1024.0, "name": "a.txt", "other": 1})"),
         R"({"filename":null,"fileSize":1024,"mimeType":null,"name":"a.txt","passwordKey":null,"dataKey":null,)"
         R"("version":null})"},
        {"HandbookPage of nothing: six nulls", roundTrip<HandbookPage>(R"({"version": 2.7})"),
         R"({"audit":null,"data":null,"id":null,"isTrusted":null,"name":null,"version":2})"},
        {"QuenduvarSendLogs by e-mail has null recipients",
         roundTrip<QuenduvarSendLogs>(R"({"senderId": "s", "shareMethod": 1})"),
         R"({"senderId":"s","senderName":null,"recipientEmail":null,"recipientName":null,"shareMethod":1,)"
         R"("vaultId":null,"entryId":null})"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.written, Json::parse(c.expected).dump()) << c.name;
}

TEST(OptionRecords, ReadsThatMustFail)
{
    struct Case {
        const char* name;
        std::function<void()> read;
    };
    const Case cases[] = {
        {"a visibility code outside its table",
         [] { DashboardWidgetConfigurationModel::fromJson(parsed(R"({"Visibility": 7})")); }},
        {"a widget type outside its table", [] { DashboardWidget::fromJson(parsed(R"({"dashboardWidgetType": 3})")); }},
        {"an entity source that is no member name",
         [] { GlobalSearchEntity::fromJson(parsed(R"({"source": "Disk"})")); }},
        {"an entity source given as a code", [] { GlobalSearchEntity::fromJson(parsed(R"({"source": 0})")); }},
        {"a non-text vault id in the search options",
         [] { SearchOptions::fromJson(parsed(R"({"defaultVaultIds": ["a", 1]})")); }},
        {"a domain score without its brand name",
         [] { DomainQualityScore::fromJson(parsed(R"({"name": "a", "qualityScore": 1})")); }},
        {"autofill options without autofillEnabled",
         [] { AutofillOptions::fromJson(parsed(R"({"autofillSyncing": {}, "disabledVaultsId": []})")); }},
        {"a locking flag of another type", [] { LockingOptions::fromJson(parsed(R"({"usePIN": "yes"})")); }},
    };
    for (const Case& c : cases)
        EXPECT_THROW(c.read(), RecordReadError) << c.name;
    try {
        GlobalSearchEntity::fromJson(parsed(R"({"source": "Disk"})"));
    } catch (const RecordReadError& error) {
        EXPECT_EQ(error.key(), "source");
        EXPECT_EQ(error.message(), "`Disk` is not one of the supported values: Memory, Locale, Remote");
    }
}

TEST(OptionRecords, StoredOptionTextsFallBackToDefaultsAndSayWhy)
{
    TempHome home;
    const LockingOptions defaults = LockingOptions::fromJson(Json::object());
    EXPECT_EQ(LockingOptions::fromStoredText(std::nullopt), defaults);
    EXPECT_EQ(defaults.appIsLocked(), false);
    EXPECT_EQ(defaults.lockWhenInactiveTimestamp(), 0);
    const LockingOptions pin = LockingOptions::fromStoredText(QStringLiteral(R"({"usePIN": true})"));
    EXPECT_EQ(pin.usePIN(), true);
    EXPECT_EQ(pin.appIsLocked(), false);
    EXPECT_EQ(pin.selectedInactiveTime(), 0);

    EXPECT_EQ(LockingOptions::fromStoredText(QStringLiteral("not json")), defaults);
    EXPECT_EQ(OfflineOptions::fromStoredText(QStringLiteral("[1]")).forceOffline(), false);
    EXPECT_TRUE(readLogFile().contains("Stored locking options cannot be read"));

    const AutofillOptions fallback = AutofillOptions::defaultOptions();
    EXPECT_EQ(fallback.toJson().dump(),
              R"({"autofillEnabled":{},"autofillSyncing":{},"vaultSyncing":[],"disabledVaultsId":[]})");
    EXPECT_EQ(AutofillOptions::fromStoredText(QStringLiteral(R"({"autofillSyncing": {}, "disabledVaultsId": []})")),
              fallback);
    EXPECT_EQ(AutofillOptions::fromStoredText(
                  QStringLiteral(R"({"autofillEnabled": {"a": 1}, "autofillSyncing": {}, "disabledVaultsId": []})")),
              fallback);
    const AutofillOptions stored = AutofillOptions::fromStoredText(QStringLiteral(
        R"({"autofillEnabled": {"a": false}, "autofillSyncing": {"a": true}, "disabledVaultsId": [{"a": ["v"]}]})"));
    EXPECT_TRUE(stored.vaultSyncing() == std::nullopt);
    EXPECT_FALSE(stored.isAutofillEnabled(QStringLiteral("a")));
    EXPECT_TRUE(stored.isAutofillEnabled(QStringLiteral("other")));
}

TEST(OptionRecords, ResetAuthentificationOptionsTouchesOnlyTheThreeMethods)
{
    LockingOptions options = LockingOptions::fromJson(parsed(
        R"({"appIsLocked": true, "useBiometric": true, "usePIN": true, "useWindowsCredentials": true,
            "lockWhenInactive": true, "lockWhenInactiveTimestamp": 99, "selectedInactiveTime": 3})"));
    options.resetAuthentificationOptions();
    EXPECT_EQ(options.toJson().dump(),
              R"({"appIsLocked":true,"useBiometric":false,"usePIN":false,"useWindowsCredentials":false,)"
              R"("lockWhenPause":false,"lockWhenPauseTimestamp":0,"selectedPauseTime":0,"lockWhenInactive":true,)"
              R"("lockWhenInactiveTimestamp":99,"selectedInactiveTime":3,"skipLocked":false})");
}

TEST(OptionRecords, AutoLockTimeFromDurationPicksTheClosestShorterChoiceAndSaysSo)
{
    TempHome home;
    struct Case {
        qint64 seconds;
        AutoLockTime expected;
        const char* logged; // null: nothing logged
    };
    const Case cases[] = {
        {120, AutoLockTime::TwoMinutes, nullptr},
        {150, AutoLockTime::TwoMinutes,
         "Auto-lock duration 150s is not selectable, applying the closest shorter option of 120s"},
        {10, AutoLockTime::ThirtySeconds,
         "Auto-lock duration 10s is not selectable, applying the closest shorter option of 30s"},
        {900, AutoLockTime::FiveMinutes,
         "Auto-lock duration 900s is not selectable, applying the closest shorter option of 300s"},
    };
    for (const Case& c : cases) {
        const QString before = readLogFile();
        EXPECT_EQ(AutoLockTimeHelper::getAutoLockTimeFromDuration(c.seconds), c.expected) << c.seconds;
        const QString added = readLogFile().mid(before.size());
        if (c.logged)
            EXPECT_TRUE(added.contains(QString::fromLatin1(c.logged))) << added.toStdString();
        else
            EXPECT_TRUE(added.isEmpty()) << added.toStdString();
    }
    EXPECT_EQ(autoLockTimeFor(-3), AutoLockTime::ThirtySeconds);
    EXPECT_EQ(autoLockTimeFor(9), AutoLockTime::FiveMinutes);
    EXPECT_EQ(AutoLockTimeHelper::getDurationFromAutoLockTime(autoLockTimeFor(4)), 240);
}

TEST(OptionRecords, SearchOptionsIncludeFlagsAndParameter)
{
    EXPECT_FALSE(SearchOptions::fromJson(Json::object()).hasAnyInclude());
    EXPECT_FALSE(SearchOptions::fromJson(parsed(R"({"hideEntriesWithoutWebUrl": true, "defaultVaultIds": ["v"]})"))
                     .hasAnyInclude());
    EXPECT_TRUE(SearchOptions::fromJson(parsed(R"({"includeStatusMessage": true})")).hasAnyInclude());
    EXPECT_EQ(searchParameterFromName(std::nullopt), SearchParameter::AND);
    EXPECT_EQ(searchParameterFromName(QString()), SearchParameter::AND);
    EXPECT_EQ(searchParameterFromName(QStringLiteral("OR")), SearchParameter::OR);
}

TEST(OptionRecords, CompositeKeyOfASearchEntity)
{
    struct Case {
        const char* json;
        const char* key;
    };
    const Case cases[] = {
        {R"({"application": {"applicationId": "A"}, "vault": {"id": "V"}})", "A:V"},
        {R"({"application": {"applicationId": "A"}, "ostrelVault": {"idString": "S"}})", "A:S"},
        {R"({"application": {"applicationId": "A"}, "ostrelVault": {"id": "I", "idString": "S"}})", "A:I"},
        {R"({"vault": {"id": "V"}})", "V"},
        {R"({"application": {"applicationId": "A"}})", ""},
        {R"({})", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GlobalSearchEntity::fromJson(parsed(c.json)).compositeKey(), QString::fromLatin1(c.key)) << c.json;
}

TEST(OptionRecords, SearchEntityReadsItsNestedRecordsAndNeverWritesDecryptedEntries)
{
    GlobalSearchEntity entity = GlobalSearchEntity::fromJson(parsed(
        R"({"entries": [{"id": "e1", "metadata": {"name": "n"}}, null], "vault": {"id": "V", "name": "Main"},
            "application": {"applicationId": "A", "applicationType": "Ostrel"}, "user": {"id": "u"}})"));
    ASSERT_NE(entity.entries(), nullptr);
    ASSERT_EQ(entity.entries()->size(), 2);
    EXPECT_EQ(entity.vault()->name(), QStringLiteral("Main"));
    EXPECT_EQ(entity.user()->id(), QStringLiteral("u"));
    EXPECT_EQ(entity.lightApplication()->applicationType, LightApplicationType::Ostrel);
    EXPECT_EQ(entity.decryptedEntries(), nullptr);

    DecryptedEntry found;
    found.setId(QStringLiteral("e1"));
    RecordList matches;
    matches.append(RecordBox(found));
    matches.append(RecordBox());
    entity.setDecryptedEntries(matches);
    const Json written = entity.toJson();
    EXPECT_FALSE(written.contains("decryptedEntries"));
    EXPECT_EQ(written.size(), 8u);
    EXPECT_EQ(written.at("entries").dump(), R"([{"id":"e1","metadata":{"name":"n"}},null])");
    EXPECT_FALSE(GlobalSearchEntity().lightApplication().has_value());

    EXPECT_THROW(GlobalSearchEntity::fromJson(parsed(R"({"vault": {"id": 5}})")), RecordReadError);
    EXPECT_THROW(GlobalSearchEntity::fromJson(parsed(R"({"entries": {"id": "e"}})")), RecordReadError);
}

TEST(OptionRecords, DashboardConfigurationCopyWithKeepsTheDefaultLabel)
{
    const auto base = DashboardWidgetConfigurationModel::fromJson(
        parsed(R"({"ID": "entries", "label": "lblEntries", "Visibility": 1, "Position": 1, "BeginGroup": true})"));
    const auto stored = DashboardWidgetConfigurationModel::fromJson(parsed(R"({"label": "x", "Position": 4})"));
    const auto merged = base.copyWith(stored);
    EXPECT_EQ(merged.label(), QStringLiteral("lblEntries"));
    EXPECT_EQ(merged.position(), 4);
    EXPECT_EQ(merged.visibility(), DashboardWidgetVisibility::Always);
    EXPECT_EQ(merged.id(), QStringLiteral("entries"));
    EXPECT_EQ(merged.beginGroup(), false); // taken from the stored one, which reads false
}

TEST(OptionRecords, SetupRecordsCompareByValueAndReadAnyBody)
{
    auto request = [](const char* emergency) {
        SetupRequest r;
        r.setDefaultVaultName(QStringLiteral("Default"));
        r.setEncryptedEmergencyKey(QString::fromLatin1(emergency));
        r.setEncryptedVarnexKey(QStringLiteral("k"));
        return r;
    };
    EXPECT_EQ(request("e"), request("e"));
    EXPECT_EQ(recordHash(request("e")), recordHash(request("e")));
    EXPECT_NE(request("e"), request("f"));
    EXPECT_EQ(recordTextForm(request("e")),
              "SetupRequest(defaultVaultName: Default, encryptedEmergencyKey: e, encryptedVarnexKey: k)");
    for (const char* body : {"", "[1, 2]", "not json", "{}"}) {
        const auto response = VarnexButlerCreateResponse::fromBody(QByteArray(body));
        EXPECT_EQ(response.isRestore(), false) << body;
        EXPECT_EQ(response.isSubdomainLess(), false) << body;
        EXPECT_FALSE(response.url().has_value()) << body;
    }
}
