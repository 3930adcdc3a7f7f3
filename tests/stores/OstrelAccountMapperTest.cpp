#include "StoreTestHome.h"
#include "models/RecordReadError.h"
#include "stores/ObjectBoxEntities.h"
#include "stores/ObjectBoxModel.h"
#include "stores/OstrelAccountMapper.h"

#include <gtest/gtest.h>

using namespace models;
using objectdb::Object;
using objectdb::Store;

namespace {

std::shared_ptr<Object> make(const std::shared_ptr<Store>& store, int entityId)
{
    return std::make_shared<Object>(store->create(entityId));
}

QString text(const char* s)
{
    return QString::fromLatin1(s);
}

// A store in a fresh folder that each test fills, closes and opens again.
class AccountStore : public ::testing::Test {
protected:
    std::shared_ptr<Store> open() { return runTask(openStore(home.path() + QStringLiteral("/account"))); }
    // The objects of one entity as read back after the store was closed and opened again.
    QList<Object> reopened(std::shared_ptr<Store>& store, int entityId)
    {
        store->close();
        store = open();
        return store->getAll(entityId);
    }
    StoreTestHome home;
};

} // namespace

TEST_F(AccountStore, AVaultComesBackWithItsSettingsAndPassword)
{
    using V = OBOstrelVault_;
    using S = OBRepositorySettings_;
    auto store = open();
    auto settings = make(store, S::kEntityId);
    settings->setInteger(S::vaultContentType.propertyId, 5); // position of PAM
    settings->setInteger(S::vaultType.propertyId, 2);
    settings->setInteger(S::version.propertyId, 3);
    settings->setString(S::masterPasswordHash.propertyId, text("hash"));
    settings->setStrings(S::vaultOwnerUsersAndRolesIDs.propertyId, QStringList{text("u-1")});
    auto vault = make(store, V::kEntityId);
    vault->setString(V::vaultId.propertyId, text("v-1"));
    vault->setString(V::name.propertyId, text("Ops"));
    vault->setBoolean(V::isAllowedOffline.propertyId, false);
    vault->setString(V::masterPassword.propertyId, text("sealed-password"));
    vault->setInteger(V::sortPriority.propertyId, 4);
    vault->setDateMs(V::recentlyViewedDate.propertyId, 1'700'000'000'000);
    vault->setTarget(V::repositorySettings.propertyId, settings);
    store->put(*vault);

    QList<Object> vaults = reopened(store, V::kEntityId);
    ASSERT_EQ(vaults.size(), 1);
    const OstrelVault back = OstrelAccountMapper::vaultFromOB(vaults[0]);
    EXPECT_EQ(back.id(), text("v-1"));
    EXPECT_EQ(back.name(), text("Ops"));
    EXPECT_EQ(back.isAllowedOffline(), false);
    EXPECT_EQ(back.masterPassword(), text("sealed-password"));
    EXPECT_EQ(back.sortPriority(), 4);
    EXPECT_EQ(back.offlineEntriesLoaded(), false);
    EXPECT_EQ(back.isLoading(), false);
    ASSERT_TRUE(back.recentlyViewedDate().has_value());
    EXPECT_EQ(back.recentlyViewedDate()->toQDateTime().toMSecsSinceEpoch(), 1'700'000'000'000);
    ASSERT_TRUE(back.repositorySettings());
    EXPECT_EQ(back.repositorySettings()->vaultContentType(), VaultContentType::PAM);
    EXPECT_EQ(back.repositorySettings()->version(), 3);
    EXPECT_EQ(back.repositorySettings()->quickAddEntries(), nullptr);
    EXPECT_TRUE(back.isPamVault());
    // The vault password is kept but never written out.
    EXPECT_FALSE(back.toJson().contains("masterPassword"));

    settings = make(store, S::kEntityId);
    settings->setInteger(S::vaultContentType.propertyId, 6);
    EXPECT_THROW(OstrelAccountMapper::repositorySettingsFromOB(*settings), RecordReadError);
}

TEST_F(AccountStore, AUserComesBackFromItsThreeParts)
{
    auto store = open();
    auto custom = make(store, OBCustomSecurity_::kEntityId);
    custom->setInteger(OBCustomSecurity_::atelionOfflineMode.propertyId, 0);
    custom->setBoolean(OBCustomSecurity_::allowDragAndDrop.propertyId, true);
    auto security = make(store, OBUserSecurityEntity_::kEntityId);
    security->setString(OBUserSecurityEntity_::userSecurityEntityId.propertyId, text("s-1"));
    security->setBoolean(OBUserSecurityEntity_::hasAccessAtelion.propertyId, false);
    security->setBoolean(OBUserSecurityEntity_::hasAccessWindowsPelq.propertyId, true);
    security->setBoolean(OBUserSecurityEntity_::isAdministrator.propertyId, true);
    security->setString(OBUserSecurityEntity_::customSecurityString.propertyId, text("{\"x\":1}"));
    security->setTarget(OBUserSecurityEntity_::customSecurity.propertyId, custom);
    auto account = make(store, OBUserAccountEntity_::kEntityId);
    account->setString(OBUserAccountEntity_::accountId.propertyId, text("a-1"));
    account->setString(OBUserAccountEntity_::email.propertyId, text("ann@example.org"));
    auto profile = make(store, OBUserProfileEntity_::kEntityId);
    profile->setString(OBUserProfileEntity_::userProfileId.propertyId, text("p-1"));
    profile->setString(OBUserProfileEntity_::fullName.propertyId, text("Ann Lee"));
    for (const char* name : {"theme", "language"}) {
        auto shared = make(store, OBSharedSetting_::kEntityId);
        shared->setString(OBSharedSetting_::name.propertyId, text(name));
        shared->setString(OBSharedSetting_::value.propertyId, text(name) + text("-value"));
        profile->addRelated(QString::fromLatin1(OBUserProfileEntity_::sharedSettingEntities), shared);
    }
    auto user = make(store, OBUserEntity_::kEntityId);
    user->setString(OBUserEntity_::userId.propertyId, text("u-1"));
    user->setStrings(OBUserEntity_::roles.propertyId, QStringList{text("admins")});
    user->setTarget(OBUserEntity_::userAccount.propertyId, account);
    user->setTarget(OBUserEntity_::userProfile.propertyId, profile);
    user->setTarget(OBUserEntity_::userSecurity.propertyId, security);
    store->put(*user);

    QList<Object> users = reopened(store, OBUserEntity_::kEntityId);
    ASSERT_EQ(users.size(), 1);
    const UserEntity back = OstrelAccountMapper::userFromOB(users[0]);
    EXPECT_EQ(back.id(), text("u-1"));
    EXPECT_EQ(back.roles(), TextList{text("admins")});
    EXPECT_EQ(back.unknownProperties(), Json());
    EXPECT_EQ(back.userAccount()->id(), text("a-1"));
    EXPECT_EQ(back.userAccount()->password(), text(""));
    EXPECT_EQ(back.userAccount()->passwordFormat(), Json());
    EXPECT_EQ(back.userProfile()->id(), text("p-1"));
    EXPECT_EQ(back.userProfile()->getNonNullName(), text("Ann Lee"));
    EXPECT_EQ(back.userProfile()->sharedSettings(), std::nullopt);
    const RecordList* shared = back.userProfile()->sharedSettingList();
    ASSERT_TRUE(shared);
    ASSERT_EQ(shared->size(), 2);
    EXPECT_EQ(shared->at(0).as<SharedSetting>()->name(), text("theme"));
    EXPECT_EQ(shared->at(1).as<SharedSetting>()->value(), text("language-value"));
    const UserSecurityEntity* rights = back.userSecurity();
    EXPECT_EQ(rights->id(), text("s-1"));
    EXPECT_EQ(rights->hasAccessAtelion(), false);
    EXPECT_EQ(rights->hasAccessWindowsPELQ(), true);
    EXPECT_EQ(rights->isAdministrator(), true);
    EXPECT_EQ(rights->customSecurity(), std::nullopt);
    EXPECT_EQ(rights->deleteSQLLogin(), std::nullopt);
    ASSERT_TRUE(rights->customSecurityEntity());
    EXPECT_EQ(rights->customSecurityEntity()->atelionOfflineMode(), 0);
    EXPECT_EQ(rights->customSecurityEntity()->hasUserVaultAccess(), DefaultBoolean::Default);
    EXPECT_EQ(rights->customSecurityEntity()->tlsOption(), Json());

    // A stored user whose parts are not linked cannot be rebuilt.
    auto orphan = make(store, OBUserEntity_::kEntityId);
    orphan->setString(OBUserEntity_::userId.propertyId, text("u-2"));
    EXPECT_THROW(OstrelAccountMapper::userFromOB(*orphan), RecordReadError);
}

TEST_F(AccountStore, AccountInformationKeepsItsIdApartFromTheUserId)
{
    using A = OBOstrelAccountInfoEntity_;
    auto store = open();
    auto account = make(store, A::kEntityId);
    account->setString(A::accountInfoId.propertyId, text("acc-1"));
    account->setString(A::userId.propertyId, text("user-1"));
    account->setBoolean(A::isAdmin.propertyId, true);
    account->setInteger(A::usageProfile.propertyId, 2);
    store->put(*account);
    auto legacy = make(store, A::kEntityId);
    legacy->setString(A::accountInfoId.propertyId, text(""));
    legacy->setString(A::userId.propertyId, text("user-2"));
    store->put(*legacy);

    QList<Object> rows = reopened(store, A::kEntityId);
    ASSERT_EQ(rows.size(), 2);
    const auto first = OstrelAccountMapper::accountInfoFromOB(rows[0]);
    EXPECT_EQ(first.id(), text("acc-1"));
    EXPECT_EQ(first.userId(), text("user-1"));
    EXPECT_EQ(first.isAdmin(), true);
    EXPECT_EQ(first.usageProfile(), 2);
    // The vault the account owns by its id stays its own offline.
    const auto owned = OstrelVault::fromJson(Json::parse(R"({"repositorySettings": {"vaultOwnerUsersAndRolesIDs": ["acc-1"]}})"));
    EXPECT_TRUE(owned.isOwnUserVault(&first));
    // A row stored without the account's id falls back to the user id.
    EXPECT_EQ(OstrelAccountMapper::accountInfoFromOB(rows[1]).id(), text("user-2"));
}

TEST_F(AccountStore, DataSourceSettingsComeBackWithTemplatesAndClipboardRules)
{
    using D = OBDataSourceSettings_;
    auto store = open();
    auto settings = make(store, D::kEntityId);
    settings->setString(D::dbid.propertyId, text("db-1"));
    settings->setInteger(D::offlineModeExpiration.propertyId, 0);
    settings->setString(D::forceDefaultStatus.propertyId, text(""));
    settings->setInteger(D::webBrowserExtensionMode.propertyId, 0);
    settings->setInteger(D::dashboardConfigurationMode.propertyId, 2);
    settings->setBoolean(D::forceClearClipboard.propertyId, false);
    settings->setInteger(D::forceClearClipboardDelay.propertyId, 30);
    settings->setString(D::passwordConfigurationTemplatesJson.propertyId,
                        text(R"([{"name": "A", "length": 20}, 5, {"name": "B"}])"));
    auto user = make(store, OBUserInfoTemplate_::kEntityId);
    user->setBoolean(OBUserInfoTemplate_::hasUserVaultAccess.propertyId, false);
    user->setInteger(OBUserInfoTemplate_::usageProfile.propertyId, 3);
    settings->addRelated(QString::fromLatin1(D::userTemplates), user);
    store->put(*settings);

    QList<Object> rows = reopened(store, D::kEntityId);
    ASSERT_EQ(rows.size(), 1);
    const DataSourceSettings back = OstrelAccountMapper::dataSourceSettingsFromOB(rows[0]);
    EXPECT_EQ(back.dbid(), text("db-1"));
    EXPECT_EQ(back.offlineModeExpiration(), 0);
    EXPECT_EQ(back.forceDefaultStatus(), text(""));
    EXPECT_EQ(back.defaultPasswordTemplate(), std::nullopt);
    EXPECT_EQ(back.webBrowserExtensionMode(), 0);
    EXPECT_EQ(back.dashboardConfigurationMode(), DashboardConfigurationMode::EnforceForUsers);
    EXPECT_EQ(back.forbiddenPasswordUsage(), std::nullopt);
    EXPECT_EQ(back.quenduvarSendRegion(), std::nullopt);
    EXPECT_EQ(back.excludedTypes(), TextList{});
    ASSERT_TRUE(back.atelionClipboardSettings());
    EXPECT_EQ(back.atelionClipboardSettings()->forceClearClipboard(), false);
    EXPECT_EQ(back.atelionClipboardSettings()->forceClearClipboardDelay(), 30);
    ASSERT_EQ(back.userTemplatesArray()->size(), 1);
    EXPECT_EQ(back.userTemplatesArray()->at(0).as<UserInfoTemplate>()->usageProfile(), 3);
    const RecordList* templates = back.passwordConfigurationTemplates();
    ASSERT_TRUE(templates);
    ASSERT_EQ(templates->size(), 2);
    EXPECT_EQ(templates->at(0).as<PasswordConfiguration>()->length(), 20);
    EXPECT_EQ(templates->at(1).as<PasswordConfiguration>()->name(), text("B"));
    EXPECT_EQ(back.toJson().size(), 22u);

    struct Case {
        std::optional<QString> stored;
        std::optional<int> count; // none: no list
    };
    const Case cases[] = {{std::nullopt, std::nullopt}, {text(""), std::nullopt}, {text("{}"), std::nullopt},
                          {text("[]"), 0}, {text("not json"), std::nullopt}, {text("[1, {}]"), 1}};
    for (const Case& c : cases) {
        const auto decoded = OstrelAccountMapper::decodePasswordConfigurationTemplates(c.stored);
        EXPECT_EQ(decoded ? std::optional<int>(int(decoded->size())) : std::nullopt, c.count)
            << c.stored.value_or(text("(null)")).toStdString();
    }
}

TEST_F(AccountStore, GrantsAndTheirSyncRecordRoundTrip)
{
    using G = OBOstrelAdministrativePermissionAssignment_;
    auto store = open();
    AdministrativePermissionAssignment grant;
    grant.permission = OstrelAdministrativePermission::repositoriesContentImport;
    grant.scopeType = OstrelAdministrativeRoleAssignmentScopeType::repository;
    grant.resourceId = text("v-1");
    grant.endDateUtc = QDateTime::fromMSecsSinceEpoch(1'800'000'000'000, Qt::UTC);
    grant.roleAssignmentId = text("r-1");
    Object stored = store->create(G::kEntityId);
    OstrelAccountMapper::administrativePermissionToOB(grant, stored);
    store->put(stored);
    Object unknown = store->create(G::kEntityId);
    unknown.setInteger(G::permissionValue.propertyId, 4000);
    unknown.setInteger(G::scopeTypeValue.propertyId, 2);
    store->put(unknown);
    Object strangeScope = store->create(G::kEntityId);
    strangeScope.setInteger(G::permissionValue.propertyId, 1);
    strangeScope.setInteger(G::scopeTypeValue.propertyId, 99);
    store->put(strangeScope);
    Object meta = store->create(OBOstrelAdministrativePermissionsMeta_::kEntityId);
    meta.setDateMs(OBOstrelAdministrativePermissionsMeta_::lastSyncAt.propertyId, 1'700'000'000'000);
    meta.setBoolean(OBOstrelAdministrativePermissionsMeta_::legacyAdminFallback.propertyId, true);
    store->put(meta);

    QList<Object> rows = reopened(store, G::kEntityId);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(OstrelAccountMapper::administrativePermissionFromOB(rows[0]), grant);
    EXPECT_EQ(OstrelAccountMapper::administrativePermissionFromOB(rows[1]), std::nullopt);
    const auto global = OstrelAccountMapper::administrativePermissionFromOB(rows[2]);
    ASSERT_TRUE(global);
    EXPECT_EQ(global->scopeType, OstrelAdministrativeRoleAssignmentScopeType::global);
    EXPECT_EQ(global->roleAssignmentId, text(""));
    const auto metas = store->getAll(OBOstrelAdministrativePermissionsMeta_::kEntityId);
    ASSERT_EQ(metas.size(), 1);
    const auto back = OstrelAccountMapper::permissionsMetaFromOB(metas[0]);
    EXPECT_EQ(back.lastSyncAt->toMSecsSinceEpoch(), 1'700'000'000'000);
    EXPECT_TRUE(back.legacyAdminFallback);
}

TEST_F(AccountStore, AWrittenVaultAndItsSettingsReadBackAsWritten)
{
    using V = OBOstrelVault_;
    OstrelVault vault;
    vault.setId(text("v-1"));
    vault.setName(text("Ops"));
    vault.setIsLocked(true);
    vault.setSortPriority(7);
    vault.setMasterPassword(text("sealed"));
    RepositorySettings settings;
    settings.setAllowSave(true);
    settings.setVaultContentType(VaultContentType::Credentials);
    settings.setVaultOwnerUsersAndRolesIDs(TextList{text("u-1"), text("r-2")});
    settings.setVersion(3);
    vault.setRepositorySettings(settings);
    OstrelVault bare;   // nothing set at all

    struct Case {
        const char* name;
        const OstrelVault* vault;
        OstrelAccountMapper::VaultForm form;
        std::optional<bool> allowedOffline;
        std::optional<QString> masterPassword;
    };
    const Case cases[] = {
        {"single", &vault, OstrelAccountMapper::VaultForm::Single, true, text("sealed")},
        {"listed", &vault, OstrelAccountMapper::VaultForm::Listed, false, text("sealed")},
        {"bare single", &bare, OstrelAccountMapper::VaultForm::Single, true, std::nullopt},
        {"bare listed", &bare, OstrelAccountMapper::VaultForm::Listed, false, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto store = open();
        store->removeAll(V::kEntityId);
        auto row = make(store, V::kEntityId);
        OstrelAccountMapper::vaultToOB(*c.vault, *row, c.form);
        auto stored = make(store, OBRepositorySettings_::kEntityId);
        OstrelAccountMapper::repositorySettingsToOB(c.vault->repositorySettings(), *stored);
        row->setTarget(V::repositorySettings.propertyId, stored);
        store->put(*row);

        QList<Object> rows = reopened(store, V::kEntityId);
        ASSERT_EQ(rows.size(), 1);
        const OstrelVault back = OstrelAccountMapper::vaultFromOB(rows[0]);
        EXPECT_EQ(back.id(), c.vault->id().value_or(QString()));
        EXPECT_EQ(back.name(), c.vault->name().value_or(QString()));   // absent texts stored empty
        EXPECT_EQ(back.description(), QString());
        EXPECT_EQ(back.isLocked(), c.vault->isLocked().value_or(false));
        EXPECT_EQ(back.isPrivate(), false);
        EXPECT_EQ(back.sortPriority(), c.vault->sortPriority().value_or(0));
        EXPECT_EQ(back.isAllowedOffline(), c.allowedOffline);
        EXPECT_EQ(back.masterPassword(), c.masterPassword);
        ASSERT_TRUE(back.repositorySettings());
        const RepositorySettings& s = *back.repositorySettings();
        EXPECT_EQ(s.allowSave(), c.vault->repositorySettings() != nullptr);
        EXPECT_EQ(s.isPasswordProtected(), false);   // absent flags false
        EXPECT_EQ(s.securityProviderName(), QString());
        if (c.vault->repositorySettings()) {
            EXPECT_EQ(s.vaultContentType(), VaultContentType::Credentials);
            EXPECT_EQ(s.vaultOwnerUsersAndRolesIDs(), (TextList{text("u-1"), text("r-2")}));
            EXPECT_EQ(s.version(), 3);
        } else {
            EXPECT_EQ(s.vaultContentType(), std::nullopt);
            EXPECT_EQ(s.version(), std::nullopt);
        }
        store->close();
    }
}

TEST_F(AccountStore, SharedSettingsStoreAbsentTextsEmpty)
{
    struct Case {
        std::optional<QString> name, value;
    };
    const Case cases[] = {{text("theme"), text("dark")}, {std::nullopt, text("v")}, {text("n"), std::nullopt}, {}};
    auto store = open();
    for (const Case& c : cases) {
        SharedSetting setting;
        setting.setName(c.name);
        setting.setValue(c.value);
        Object row = store->create(OBSharedSetting_::kEntityId);
        OstrelAccountMapper::sharedSettingToOB(setting, row);
        store->put(row);
    }
    QList<Object> rows = reopened(store, OBSharedSetting_::kEntityId);
    ASSERT_EQ(rows.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const SharedSetting back = OstrelAccountMapper::sharedSettingFromOB(rows[i]);
        EXPECT_EQ(back.name(), cases[i].name.value_or(QString())) << i;
        EXPECT_EQ(back.value(), cases[i].value.value_or(QString())) << i;
    }
}

TEST_F(AccountStore, RecentEntriesAndRecentlyViewedVaultsKeepWhatWasSet)
{
    using R = OBGlobalRecentEntry_;
    using W = OBRecentlyViewedVault_;
    auto store = open();
    Object recent = store->create(R::kEntityId);
    recent.setString(R::entryId.propertyId, text("e-1"));
    recent.setDateMs(R::viewedDate.propertyId, 1'700'000'000'000);
    store->put(recent);
    for (int i = 0; i < 2; ++i) {
        Object viewed = store->create(W::kEntityId);
        viewed.setString(W::vaultId.propertyId, text("v-1"));
        store->put(viewed);
    }

    QList<Object> rows = reopened(store, R::kEntityId);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].string(R::entryId), text("e-1"));
    EXPECT_EQ(rows[0].dateMs(R::viewedDate), 1'700'000'000'000);
    for (const objectdb::Property& p : {R::entryName, R::appType, R::appId, R::appName, R::vaultId, R::vaultName})
        EXPECT_EQ(rows[0].optionalString(p.propertyId), std::nullopt) << p.propertyId;
    // The vault id is unique: the second put replaced the first; no date stays no date.
    const QList<Object> viewed = store->getAll(W::kEntityId);
    ASSERT_EQ(viewed.size(), 1);
    EXPECT_EQ(viewed[0].dateMs(W::recentlyViewedDate), std::nullopt);
}
