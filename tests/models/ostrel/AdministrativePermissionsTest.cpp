#include "core/Clock.h"
#include "core/Json.h"
#include "models/RecordReadError.h"
#include "models/ostrel/OstrelEffectivePermissions.h"

#include <gtest/gtest.h>

using namespace models;
using Permission = OstrelAdministrativePermission;
using Scope = OstrelAdministrativeRoleAssignmentScopeType;

namespace {

constexpr qint64 kNow = 1'800'000'000'000;

// Installs a clock standing at kNow for one test.
class PermissionClock : public ::testing::Test {
protected:
    void SetUp() override { Clock::setInstance(&clock); }
    void TearDown() override { Clock::setInstance(nullptr); }
    ManualClock clock{kNow};
};

AdministrativePermissionAssignment grant(Permission permission, Scope scope, std::optional<QString> resource = {},
                                         std::optional<qint64> endMs = {})
{
    AdministrativePermissionAssignment a;
    a.permission = permission;
    a.scopeType = scope;
    a.resourceId = std::move(resource);
    if (endMs)
        a.endDateUtc = QDateTime::fromMSecsSinceEpoch(*endMs, Qt::UTC);
    return a;
}

} // namespace

// Unknown permissions are dropped, unknown scopes are global, and what is kept keeps its order.
TEST_F(PermissionClock, TheServerListKeepsWhatItKnows)
{
    const Json answer = Json::parse(R"({"activePermissions": [
        5,
        {"permission": "1"},
        {"permission": 9999},
        {"permission": 1.5},
        {"permission": 35, "scopeType": 2, "resourceId": "v-1", "roleAssignmentId": "r-1", "grantReason": "audit"},
        {"permission": 1, "scopeType": 77, "endDateUtc": "not a date"},
        {"permission": 40.0, "scopeType": "2", "endDateUtc": "2027-01-01T00:00:00Z"},
        null
    ]})");
    const auto response = CurrentUserPermissionsResponse::fromJson(answer);
    ASSERT_EQ(response.activePermissions.size(), 3);
    const auto& first = response.activePermissions[0];
    EXPECT_EQ(first.permission, Permission::repositoriesAdd);
    EXPECT_EQ(first.scopeType, Scope::repository);
    EXPECT_EQ(first.resourceId, QStringLiteral("v-1"));
    EXPECT_EQ(first.roleAssignmentId, QStringLiteral("r-1"));
    EXPECT_EQ(first.grantReason, QStringLiteral("audit"));
    const auto& second = response.activePermissions[1];
    EXPECT_EQ(second.permission, Permission::usersView);
    EXPECT_EQ(second.scopeType, Scope::global);
    EXPECT_EQ(second.endDateUtc, std::nullopt);
    EXPECT_EQ(second.roleAssignmentId, QStringLiteral(""));
    const auto& third = response.activePermissions[2];
    EXPECT_EQ(third.permission, Permission::repositoriesContentViewDeleted);
    EXPECT_EQ(third.scopeType, Scope::global);
    ASSERT_TRUE(third.endDateUtc.has_value());
    EXPECT_EQ(third.endDateUtc->toMSecsSinceEpoch(), QDateTime(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch());

    for (const char* other : {R"({})", R"({"activePermissions": {}})", R"({"activePermissions": null})", "[]"})
        EXPECT_TRUE(CurrentUserPermissionsResponse::fromJson(Json::parse(other)).isEmpty()) << other;
    // A text key of the wrong kind fails the read.
    EXPECT_THROW(AdministrativePermissionAssignment::fromJson(Json::parse(R"({"permission": 1, "resourceId": 5})")),
                 RecordReadError);
    EXPECT_EQ(administrativePermissionFromValue(50), Permission::notificationsUserView);
    EXPECT_EQ(administrativePermissionFromValue(51), std::nullopt);
}

TEST_F(PermissionClock, ChecksFollowScopesResourcesAndEnds)
{
    const OstrelEffectivePermissions permissions(
        {grant(Permission::usersView, Scope::global),
         grant(Permission::repositoriesContentImport, Scope::repository, QStringLiteral("v-1")),
         grant(Permission::repositoriesContentRestore, Scope::gateway, QStringLiteral("g-1")),
         grant(Permission::repositoriesContentViewDeleted, Scope::repository, std::nullopt),
         grant(Permission::logsLoginAttemptsView, Scope::global, std::nullopt, kNow + 1000),
         grant(Permission::repositoriesContentStatusEdit, Scope::repository, QStringLiteral("v-2"), kNow + 1000)},
        OstrelAdministrativePermissionsMeta{QDateTime::fromMSecsSinceEpoch(kNow, Qt::UTC), false});

    EXPECT_TRUE(permissions.has(Permission::usersView));
    EXPECT_TRUE(permissions.hasOnResource(Permission::usersView, QStringLiteral("any")));
    EXPECT_FALSE(permissions.has(Permission::repositoriesContentImport));
    EXPECT_TRUE(permissions.hasOnResource(Permission::repositoriesContentImport, QStringLiteral("v-1")));
    EXPECT_FALSE(permissions.hasOnResource(Permission::repositoriesContentImport, QStringLiteral("v-2")));
    EXPECT_TRUE(permissions.hasGlobalOrAnyScoped(Permission::repositoriesContentImport));
    // A gateway grant counts on its resource, not as a vault grant.
    EXPECT_TRUE(permissions.hasOnResource(Permission::repositoriesContentRestore, QStringLiteral("g-1")));
    EXPECT_FALSE(permissions.hasGlobalOrAnyScoped(Permission::repositoriesContentRestore));
    // A vault grant without a vault counts nowhere.
    EXPECT_FALSE(permissions.hasGlobalOrAnyScoped(Permission::repositoriesContentViewDeleted));

    // Grants ending in one second count now...
    EXPECT_TRUE(permissions.has(Permission::logsLoginAttemptsView));
    EXPECT_TRUE(permissions.hasOnResource(Permission::repositoriesContentStatusEdit, QStringLiteral("v-2")));
    EXPECT_TRUE(permissions.hasGlobalOrAnyScoped(Permission::repositoriesContentStatusEdit));
    EXPECT_EQ(permissions.globalGrants().size(), 2u);
    // ...and no longer two seconds later, in the same record.
    clock.advanceMs(2000);
    EXPECT_FALSE(permissions.has(Permission::logsLoginAttemptsView));
    EXPECT_FALSE(permissions.hasOnResource(Permission::logsLoginAttemptsView, QStringLiteral("v-2")));
    EXPECT_FALSE(permissions.hasOnResource(Permission::repositoriesContentStatusEdit, QStringLiteral("v-2")));
    EXPECT_FALSE(permissions.hasGlobalOrAnyScoped(Permission::repositoriesContentStatusEdit));
    EXPECT_EQ(permissions.globalGrants().size(), 1u);
    EXPECT_TRUE(permissions.has(Permission::usersView));
}

TEST_F(PermissionClock, TheLegacyFallbackGrantsAllAndNeverSyncedNothing)
{
    const OstrelEffectivePermissions legacy({}, OstrelAdministrativePermissionsMeta{std::nullopt, true});
    const OstrelEffectivePermissions never = OstrelEffectivePermissions::neverSynced();
    for (Permission p : {Permission::usersView, Permission::repositoriesContentImport, Permission::notificationsUserView}) {
        EXPECT_TRUE(legacy.has(p));
        EXPECT_TRUE(legacy.hasOnResource(p, QStringLiteral("v")));
        EXPECT_TRUE(legacy.hasGlobalOrAnyScoped(p));
        EXPECT_FALSE(never.has(p));
        EXPECT_FALSE(never.hasOnResource(p, QStringLiteral("v")));
        EXPECT_FALSE(never.hasGlobalOrAnyScoped(p));
    }
    EXPECT_EQ(never.meta().lastSyncAt, std::nullopt);
    const auto result = OstrelFolderPermissionCheckResult::result();
    EXPECT_EQ(result.isAllowed, false);
    EXPECT_EQ(OstrelFolderPermissionCheckResult().isAllowed, std::nullopt);
}
