#include "../RecordReads.h"
#include "core/Clock.h"
#include "models/AuthenticatedUser.h"
#include "models/CendrelUserProvisionResponse.h"
#include "models/UserInvitationResponse.h"
#include "models/SystemPermission.h"
#include "models/SystemSettings.h"

#include <gtest/gtest.h>

using namespace models;

namespace {

struct ClockScope {
    ManualClock clock{1'750'000'000'000};
    ClockScope() { Clock::setInstance(&clock); }
    ~ClockScope() { Clock::setInstance(nullptr); }
};

SystemSettings settingsOf(const char* json)
{
    return SystemSettings::fromJson(Json::parse(json));
}

} // namespace

TEST(SystemSettingsRecord, ReadsDefaultsAndWritesTheCheckOutModesOnlyWhenSet)
{
    const SystemSettings empty = settingsOf("{}");
    EXPECT_EQ(empty.disableUserVaultExport(), false);
    EXPECT_EQ(empty.disableReason(), 0);
    EXPECT_EQ(empty.inactivityLogoutTime(), 0);
    EXPECT_EQ(empty.usageProfile(), 1);
    EXPECT_EQ(empty.userSendMessagePermission(), 0);
    EXPECT_EQ(empty.webBrowserExtensionMode(), 0);
    EXPECT_EQ(empty.tagConfigurationMode(), TagConfigurationMode::Default);
    EXPECT_EQ(empty.quenduvarSendEnabled(), std::nullopt);
    EXPECT_FALSE(empty.offlineSettings());
    const Json out = empty.toJson();
    EXPECT_FALSE(out.contains("defaultCheckoutMode"));
    EXPECT_FALSE(out.contains("defaultCheckoutCommentMode"));
    EXPECT_TRUE(out.at("forbiddenPasswordUsage").is_null());
    EXPECT_TRUE(out.at("dashboardConfigurationMode").is_null());
    EXPECT_TRUE(out.at("fix_VX_2755").is_null());

    const SystemSettings set = settingsOf(
        R"({"defaultCheckoutMode": 3, "offlineSettings": {}, "atelionSettings": {}, "fix_VX_2755": true})");
    EXPECT_EQ(set.defaultCheckoutMode(), CheckOutMode::Manual);
    EXPECT_EQ(set.toJson().at("defaultCheckoutMode"), 3);
    EXPECT_EQ(set.fixVX2755(), true);
    ASSERT_TRUE(set.offlineSettings());
    EXPECT_EQ(set.offlineSettings()->expirationDays(), 7);
    ASSERT_TRUE(set.atelionSettings());
    EXPECT_EQ(set.atelionSettings()->forceAutoLock(), false);
    EXPECT_EQ(set.atelionSettings()->forceAutoLockDuration(), 30);
    EXPECT_FALSE(set.atelionSettings()->clipboardSettings());

    // Unknown codes and wrong kinds fail the read.
    EXPECT_THROW(settingsOf(R"({"forbiddenPasswordUsage": 9})"), RecordReadError);
    EXPECT_THROW(settingsOf(R"({"networkFilters": [{"type": 7}]})"), RecordReadError);
    EXPECT_THROW(settingsOf(R"({"webhooks": [{"events": [1]}]})"), RecordReadError);
    EXPECT_THROW(settingsOf(R"({"debug": "yes"})"), RecordReadError);
}

TEST(SystemSettingsRecord, EmergencyKeyReminders)
{
    ClockScope time;
    const qint64 now = time.clock.nowMs();
    const qint64 minute = 60'000, day = 24 * 60 * minute;
    auto settings = [](std::optional<qint64> nextMs, const char* key) {
        SystemSettings s;
        s.setEncryptedEmergencyKey(QString::fromLatin1(key));
        if (nextMs) {
            VarnexNotification n;
            n.setNextEmergencyKeyNotification(DateTime::fromQDateTime(QDateTime::fromMSecsSinceEpoch(*nextMs, Qt::UTC)));
            s.setVarnexNotification(n);
        }
        return s;
    };
    struct Case {
        std::optional<qint64> next;
        const char* key;
        bool due, halfDue;
    };
    const Case cases[] = {
        {std::nullopt, "temporary", true, false},
        {now + 4 * minute, "other", true, false},
        {now + 6 * minute, "other", false, false},
        {now + 14 * day, "temporary", false, true},
        {now + 16 * day, "temporary", false, false},
        {now - minute, "temporary", true, false},
        {now + 14 * day, "temporary!", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.next.value_or(-1) - now);
        const SystemSettings s = settings(c.next, c.key);
        EXPECT_EQ(s.isNextEmergencyKeyNotificationDue(), c.due);
        EXPECT_EQ(s.isEncryptedEmergencyKeyTemporaryHalfDue(), c.halfDue);
    }
    EXPECT_TRUE(settings(std::nullopt, "temporary").isEncryptedEmergencyKeyTemporary());
    EXPECT_FALSE(settings(std::nullopt, "Temporary").isEncryptedEmergencyKeyTemporary());
}

TEST(SystemSettingsRecord, SecretsOfOutsideServicesAreNeverSearchedOrShown)
{
    const SystemSettings s = settingsOf(
        R"({"maxMindSettings": {"accountId": "a", "licenseKey": "LK-123"}, "webhooks": [{"id": "w", "secret": "S-9"}]})");
    EXPECT_FALSE(s.searchInProperties(QStringLiteral("LK-123")));
    EXPECT_FALSE(s.searchInProperties(QStringLiteral("S-9")));
    // Carried as sent.
    EXPECT_EQ(s.toJson().at("maxMindSettings").at("licenseKey"), "LK-123");
}

TEST(SystemPermissionsRecord, AdministrativeRightsComeFromTheOwnEntryOrTheFirstGroup)
{
    auto group = [](const char* id, QStringList members) {
        Group g;
        g.setId(QString::fromLatin1(id));
        TextList ids;
        for (const QString& m : members)
            ids.append(m);
        g.setUserIds(ids);
        return g;
    };
    const QList<Group> groups = {group("A", {"u", "w"}), group("B", {"u"})};
    struct Case {
        const char* name;
        const char* json;
        std::optional<QString> user;
        bool expected;
    };
    const Case cases[] = {
        {"own entry with global images only", R"({"users": {"u": {"manageGlobalImages": true}},
            "groups": {"A": {"addVaults": true}}})", QStringLiteral("u"), false},
        {"own entry with a right", R"({"users": {"u": {"releaseLock": true}}})", QStringLiteral("u"), true},
        {"only the first group counts", R"({"users": {}, "groups": {"B": {"addVaults": true}}})", QStringLiteral("u"),
         false},
        {"first group grants", R"({"groups": {"A": {"releaseLock": true}}})", QStringLiteral("w"), true},
        {"own entry that is null", R"({"users": {"u": null}, "groups": {"A": {"addVaults": true}}})",
         QStringLiteral("u"), false},
        {"empty users, no groups map", R"({"users": {}})", QStringLiteral("u"), false},
        {"no user id", R"({"groups": {"A": {"addVaults": true}}})", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SystemPermissions p = SystemPermissions::fromJson(Json::parse(c.json));
        EXPECT_EQ(p.userHasAtLeastOneAdminPermission(c.user, groups), c.expected);
    }
    const Json written = SystemPermissions::fromJson(Json::parse(R"({"users": {"u": {}}})")).toJson();
    EXPECT_EQ(written.at("users").at("u").size(), 15u);
    EXPECT_TRUE(written.at("groups").is_null());
}

TEST(CloudUserRecords, ReadAndWriteTheirKeys)
{
    const Json in = Json::parse(R"({"id": "u", "gravatarUrl": "g", "emergencyIsEnabled": true, "vaultId": "v",
        "audit": {"createdBy": "x"}, "settings": {}, "userVaultState": 2.0,
        "groups": [{"id": "A", "userIds": ["u", null]}], "systemPermission": {"addVaults": true}})");
    const AuthenticatedUser user = AuthenticatedUser::fromJson(in);
    EXPECT_EQ(user.userVaultState(), 2);
    EXPECT_EQ(user.deleted(), false);
    ASSERT_TRUE(user.settings());
    EXPECT_EQ(user.settings()->entryViewMode(), 2);
    EXPECT_EQ(user.settings()->lastReleaseNotesVersionSeen(), QString());
    EXPECT_EQ(user.groupList().size(), 1);
    const Json out = user.toJson();
    for (const char* gone : {"gravatarUrl", "emergencyIsEnabled", "audit", "vaultId", "settings", "deleted"})
        EXPECT_FALSE(out.contains(gone)) << gone;
    EXPECT_EQ(out.at("isOrganizationMember"), false);
    EXPECT_EQ(out.size(), 16u);   // the user's fourteen keys, then groups and systemPermission
    EXPECT_EQ(std::prev(out.end()).key(), "systemPermission");

    SystemSettings settings;
    EXPECT_FALSE(user.isVarnexOwner(settings));   // no audit: no creator
    Audit audit;
    audit.setCreatedBy(QStringLiteral("u"));
    settings.setAudit(audit);
    EXPECT_TRUE(user.isVarnexOwner(settings));
    audit.setCreatedBy(QStringLiteral("other"));
    settings.setAudit(audit);
    EXPECT_FALSE(user.isVarnexOwner(settings));

    const Group empty = Group::empty();
    EXPECT_EQ(empty.id(), QStringLiteral("00000000-0000-0000-0000-000000000000"));
    EXPECT_EQ(empty.userIds(), TextList());
    EXPECT_FALSE(empty.audit());
}

TEST(CloudUserRecords, InvitationAndPublicKeyAnswersWriteBothKeys)
{
    const UserInvitationResponse invited =
        UserInvitationResponse::fromJson(Json::parse(R"({"user": {"id": "u", "name": "N"}, "userInvitationResponseType": 2})"));
    ASSERT_TRUE(invited.user());
    EXPECT_EQ(invited.user()->name(), QStringLiteral("N"));
    EXPECT_EQ(invited.userInvitationResponseType(), 2);
    EXPECT_EQ(invited.toJson().at("user").at("id"), "u");

    const UserInvitationResponse none = UserInvitationResponse::fromJson(Json::parse(R"({"user": null})"));
    EXPECT_FALSE(none.user());
    EXPECT_EQ(none.userInvitationResponseType(), std::nullopt);
    const Json noneOut = none.toJson();
    EXPECT_TRUE(noneOut.contains("user") && noneOut.at("user").is_null());
    EXPECT_TRUE(noneOut.contains("userInvitationResponseType"));

    struct Case {
        const char* json;
        const char* text;
    };
    const Case cases[] = {
        {R"({"userId": "u-1", "pubkey": "QUJD"})", "User id: u-1 pubKey: QUJD"},
        {R"({"pubkey": "QUJD"})", "User id: null pubKey: QUJD"},
        {R"({})", "User id: null pubKey: null"},
    };
    for (const Case& c : cases) {
        const CendrelUserProvisionResponse answer = CendrelUserProvisionResponse::fromJson(Json::parse(c.json));
        EXPECT_EQ(answer.toString(), QString::fromLatin1(c.text)) << c.json;
        const Json out = answer.toJson();
        EXPECT_TRUE(out.contains("userId") && out.contains("pubkey")) << c.json;
    }
}
