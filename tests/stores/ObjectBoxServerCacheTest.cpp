#include "StoreTestHome.h"

#include "core/Clock.h"
#include "core/SecureValueStore.h"
#include "crypto/CryptoUtils.h"
#include "models/ostrel/SummaryModel.h"
#include "models/ostrel/UserSecurityEntity.h"
#include "stores/LocalDatabaseService.h"
#include "stores/OfflineKeywordSearch.h"
#include "stores/ObjectBoxEntities.h"
#include "stores/ObjectBoxHost.h"
#include "stores/ProtectedValueCodec.h"

#include <QMap>

#include <gtest/gtest.h>

using namespace models;
using objectdb::Object;
using StorePtr = ObjectBoxService::StorePtr;

namespace {

constexpr qint64 kDay = 24LL * 3600 * 1000;
const QString kApp = QStringLiteral("srv-1");

QString text(const char* s)
{
    return QString::fromUtf8(s);
}

class ServerHost : public ObjectBoxHost {
public:
    bool offline = false;
    bool ostrel = true;
    std::optional<User> user;
    std::optional<qint64> serverOfflineMode;

    bool isOffline() const override { return offline; }
    bool isOstrel() const override { return ostrel; }
    std::optional<User> currentCloudUser() const override { return user; }
    std::optional<qint64> currentServerUserOfflineMode() const override { return serverOfflineMode; }
    void markHeldVaultOfflineLoaded(bool, const QString&) override {}
    void syncNavigationVault(bool, const QString&, bool) override {}
};

class MemorySecrets : public SecureValueStore {
public:
    explicit MemorySecrets(QMap<QString, QString>* items) : m_items(items) {}
    QCoro::Task<std::optional<QString>> read(QString key) override
    {
        std::optional<QString> value;
        if (m_items->contains(key))
            value = m_items->value(key);
        co_return value;
    }
    QCoro::Task<> write(QString key, std::optional<QString> value) override
    {
        if (value)
            m_items->insert(key, *value);
        co_return;
    }
    QCoro::Task<bool> remove(QString key) override { co_return m_items->remove(key) > 0; }
    QCoro::Task<bool> containsKey(QString key) override { co_return m_items->contains(key); }

private:
    QMap<QString, QString>* m_items;
};

PartialConnectionModelCollection tree(const char* vaultId)
{
    auto root = newRecord<PartialConnectionModelCollection>();
    root.setId(text(vaultId));
    root.setRepositoryId(text(vaultId));
    root.setName(text("[Root]"));
    root.setDescription(text("kept in the store only"));
    auto child = newRecord<PartialConnectionModel>();
    child.setId(text(vaultId) + text("-n1"));
    child.setRepositoryId(text(vaultId));
    child.setPassword(text("child-secret"));
    root.setPartialConnections(RecordList{RecordBox(child)});
    SummaryModel summary;
    summary.setAllEntriesCount(1);
    root.setSummaryModel(summary);
    return root;
}

UserEntity user(const char* id, const char* role)
{
    UserEntity u;
    u.setId(text(id));
    u.setRoles(TextList{text(role)});
    UserSecurityEntity security;
    security.setSecurityKey(text("user-key"));
    u.setUserSecurity(security);
    return u;
}

struct ServerCache : ::testing::Test {
    StoreTestHome home;
    ManualClock clock{1'750'000'000'000};
    ServerHost host;
    QMap<QString, QString> secrets;
    StorePtr store;

    void SetUp() override
    {
        Clock::setInstance(&clock);
        ObjectBoxService::setHost(&host);
        secrets.insert(QStringLiteral("ostrelKey"), QString::fromLatin1(runTask(CryptoUtils::generateKey(32)).toBase64()));
        SecureValueStore::setFactory([this] { return std::make_unique<MemorySecrets>(&secrets); });
        ProtectedValueCodec::shared()->forgetKey();
        runTask(ObjectBoxService::openObjectBoxStore(kApp));
        runTask(AppDatabase().setSelectedApplicationContext(kApp, QStringLiteral("https://srv.example"),
                                                            QStringLiteral("u-1"), 3));
        store = runTask(ObjectBoxService::getObjectBoxInstance(kApp));
        ASSERT_TRUE(store);
    }
    void TearDown() override
    {
        ProtectedValueCodec::shared()->forgetKey();
        SecureValueStore::setFactory({});
        ObjectBoxService::setHost(nullptr);
        Clock::setInstance(nullptr);
    }
    void settingsWithExpiration(std::optional<qint64> days)
    {
        auto settings = newRecord<DataSourceSettings>();
        settings.setDbid(text("db"));
        settings.setOfflineModeExpiration(days);
        runTask(ObjectBoxService::putDataSourceSettings(settings));
    }
};

} // namespace

// ---------------------------------------------------------------- tree

TEST_F(ServerCache, TheTreeComesBackWithChildrenAndSummaryButNotItsOtherFields)
{
    settingsWithExpiration(7);
    runTask(ObjectBoxService::putPartialConnection(tree("v-1")));
    const auto root = runTask(ObjectBoxService::getPartialConnectionTree(text("v-1")));
    ASSERT_TRUE(root);
    EXPECT_EQ(root->id(), text("v-1"));
    ASSERT_EQ(root->partialConnections()->size(), 1);
    const auto& child = static_cast<const PartialConnectionModel&>(*root->partialConnections()->at(0));
    EXPECT_EQ(child.password(), text("child-secret"));
    EXPECT_EQ(root->summaryModel()->allEntriesCount(), 1);
    EXPECT_EQ(root->description(), text("")) << "only the listed fields are carried";
    EXPECT_FALSE(runTask(ObjectBoxService::getPartialConnectionTree(text("v-2"))));
}

TEST_F(ServerCache, ATreeIsKeptForTheOfflinePeriodThenRemovedWhole)
{
    struct Case {
        std::optional<qint64> configured;
        qint64 keptDays;
    } cases[] = {{7, 7}, {0, 365}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keptDays);
        settingsWithExpiration(c.configured);
        runTask(ObjectBoxService::putPartialConnection(tree("v-1")));
        clock.advanceMs(c.keptDays * kDay - 1000);
        EXPECT_TRUE(runTask(ObjectBoxService::getPartialConnectionTree(text("v-1"))));
        clock.advanceMs(2000);
        EXPECT_FALSE(runTask(ObjectBoxService::getPartialConnectionTree(text("v-1"))));
        EXPECT_EQ(store->count(OBPartialConnectionModelCollection_::kEntityId), 0);
        EXPECT_EQ(store->count(OBPartialConnectionModel_::kEntityId), 0) << "its nodes go with it";
    }
}

TEST_F(ServerCache, NoTreeIsStoredOrReadWhereOfflineUseIsBarred)
{
    runTask(ObjectBoxService::putPartialConnection(tree("v-1")));
    EXPECT_FALSE(runTask(ObjectBoxService::getPartialConnectionTree(text("v-1")))) << "no stored settings";

    host.serverOfflineMode = 0;
    runTask(ObjectBoxService::putPartialConnection(tree("v-2")));
    EXPECT_EQ(store->query(OBPartialConnectionModelCollection_::kEntityId,
                           OBPartialConnectionModelCollection_::repositoryId.equals(text("v-2")))
                  .count(),
              0);
    auto settings = newRecord<DataSourceSettings>();
    runTask(ObjectBoxService::putDataSourceSettings(settings));
    EXPECT_EQ(store->count(OBDataSourceSettings_::kEntityId), 0);
}

TEST_F(ServerCache, WithoutTheLocalKeyNoSecretIsStored)
{
    secrets.clear();
    settingsWithExpiration(7);
    runTask(ObjectBoxService::putPartialConnection(tree("v-1")));
    EXPECT_EQ(store->count(OBPartialConnectionModelCollection_::kEntityId), 0);
    EXPECT_EQ(store->count(OBPartialConnectionModel_::kEntityId), 0);
    runTask(ObjectBoxService::putUserEntity(user("u-1", "admin")));
    EXPECT_EQ(store->count(OBUserEntity_::kEntityId), 0);
    EXPECT_EQ(store->count(OBUserSecurityEntity_::kEntityId), 0);
    EXPECT_TRUE(home.log().contains(QStringLiteral("not stored")));
}

TEST_F(ServerCache, RemovingAVaultTakesOnlyItsTreeEntriesAndRow)
{
    settingsWithExpiration(7);
    for (const char* id : {"v-1", "v-2"}) {
        OstrelVault vault;
        vault.setId(text(id));
        runTask(ObjectBoxService::putVault(vault, kApp));
        runTask(ObjectBoxService::putPartialConnection(tree(id)));
    }
    EXPECT_TRUE(runTask(ObjectBoxService::removeOstrelVaultAndData(text("v-1"), kApp)));
    EXPECT_FALSE(runTask(ObjectBoxService::getOstrelVault(text("v-1"), kApp)));
    EXPECT_TRUE(runTask(ObjectBoxService::getOstrelVault(text("v-2"), kApp)));
    EXPECT_FALSE(runTask(ObjectBoxService::getPartialConnectionTree(text("v-1"))));
    EXPECT_TRUE(runTask(ObjectBoxService::getPartialConnectionTree(text("v-2"))));
    EXPECT_FALSE(runTask(ObjectBoxService::deletePartialConnectionTreeByVaultId(text("v-1"))));
    EXPECT_FALSE(runTask(ObjectBoxService::deletePartialConnectionTreeByVaultId(QString())));
    EXPECT_TRUE(runTask(ObjectBoxService::deletePartialConnectionTreeByVaultId(text("v-2"))));
}

// ---------------------------------------------------------------- user, rights, settings

TEST_F(ServerCache, AUserStoredTwiceIsOneUserWithItsRoles)
{
    runTask(ObjectBoxService::putUserEntity(user("u-1", "reader")));
    runTask(ObjectBoxService::putUserEntity(user("u-1", "admin")));
    EXPECT_EQ(store->count(OBUserEntity_::kEntityId), 1);
    EXPECT_EQ(store->count(OBUserSecurityEntity_::kEntityId), 1) << "the replaced user's parts went with it";
    const auto back = runTask(ObjectBoxService::getUserEntityById(text("u-1")));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->roles(), (TextList{text("admin")}));
    EXPECT_EQ(back->userSecurity()->securityKey(), text("user-key"));
    EXPECT_FALSE(runTask(ObjectBoxService::getUserEntityById(std::nullopt)));
    EXPECT_FALSE(runTask(ObjectBoxService::getUserEntity(text("U-1")))) << "keys are case-sensitive";
}

TEST_F(ServerCache, LoginAccessIsReplacedOrRemovedWhole)
{
    OstrelLoginAccessEntity access;
    access.setHasAccessPam(true);
    access.setOwnedVaults(TextList{text("v-1")});
    runTask(ObjectBoxService::putLoginAccessEntity(access));
    runTask(ObjectBoxService::putLoginAccessEntity(access));
    EXPECT_EQ(store->count(OBOstrelLoginAccessEntity_::kEntityId), 1);
    const auto back = runTask(ObjectBoxService::getLoginAccessEntity());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->hasAccessPam(), true);
    EXPECT_EQ(back->ownedVaults(), (TextList{text("v-1")}));

    host.serverOfflineMode = 0;
    runTask(ObjectBoxService::putLoginAccessEntity(std::nullopt));
    EXPECT_EQ(store->count(OBOstrelLoginAccessEntity_::kEntityId), 1) << "barred: the stored rights stay";
    host.serverOfflineMode.reset();
    runTask(ObjectBoxService::putLoginAccessEntity(std::nullopt));
    EXPECT_FALSE(runTask(ObjectBoxService::getLoginAccessEntity()));
}

TEST_F(ServerCache, WebSettingsComeBackAndAnEmptyTextReadsAsNone)
{
    auto settings = UserWebSettingsModel::create();
    settings.setDefaultPageSize(50);
    runTask(ObjectBoxService::putUserWebSettings(settings, kApp));
    runTask(ObjectBoxService::putUserWebSettings(settings, kApp));
    EXPECT_EQ(store->count(OBUserWebSettings_::kEntityId), 1);
    EXPECT_EQ(runTask(ObjectBoxService::getUserWebSettings(kApp))->defaultPageSize(), 50);

    store->removeAll(OBUserWebSettings_::kEntityId);
    Object empty = store->create(OBUserWebSettings_::kEntityId);
    empty.setString(OBUserWebSettings_::settingsJson.propertyId, QString());
    store->put(empty);
    EXPECT_FALSE(runTask(ObjectBoxService::getUserWebSettings(kApp)));
    empty.setString(OBUserWebSettings_::settingsJson.propertyId, text("[1,2]"));
    store->put(empty);
    EXPECT_THROW(runTask(ObjectBoxService::getUserWebSettings(kApp)), RecordReadError);
}

TEST_F(ServerCache, SignOutRemovesTheGrantsOfThatStoreOnly)
{
    for (int entity : {OBOstrelAdministrativePermissionAssignment_::kEntityId,
                       OBOstrelAdministrativePermissionsMeta_::kEntityId}) {
        Object row = store->create(entity);
        store->put(row);
    }
    runTask(ObjectBoxService::removeAdministrativePermissionsForApplication(text("not-open")));
    EXPECT_EQ(store->count(OBOstrelAdministrativePermissionAssignment_::kEntityId), 1);
    runTask(ObjectBoxService::removeAdministrativePermissionsForApplication(kApp));
    EXPECT_EQ(store->count(OBOstrelAdministrativePermissionAssignment_::kEntityId), 0);
    EXPECT_EQ(store->count(OBOstrelAdministrativePermissionsMeta_::kEntityId), 0);
}

// ---------------------------------------------------------------- recent entries

TEST_F(ServerCache, RecentEntriesKeepOneRowPerEntryAndTheTwentyNewest)
{
    auto view = [](int n, const QString& app) {
        runTask(ObjectBoxService::putGlobalRecentEntry(QStringLiteral("e-%1").arg(n), QStringLiteral("Entry %1").arg(n),
                                                       app, text("Source"), text("Ostrel"), text("v"), text("Vault")));
    };
    view(1, kApp);
    clock.advanceMs(1000);
    view(1, kApp);
    auto rows = runTask(ObjectBoxService::getGlobalRecentEntries());
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows.first().dateMs(OBGlobalRecentEntry_::viewedDate), clock.nowLocal().toMSecsSinceEpoch());

    for (int n = 2; n <= 21; ++n) {
        clock.advanceMs(1000);
        view(n, n % 2 ? kApp : text("other"));
    }
    const StorePtr global = runTask(ObjectBoxService::getGlobalObjectBoxInstance());
    EXPECT_EQ(global->count(OBGlobalRecentEntry_::kEntityId), 20);
    EXPECT_FALSE(global->query(OBGlobalRecentEntry_::kEntityId, OBGlobalRecentEntry_::entryId.equals(text("e-1")))
                     .findFirst())
        << "the oldest went";
    rows = runTask(ObjectBoxService::getGlobalRecentEntries());
    ASSERT_EQ(rows.size(), 10);
    EXPECT_EQ(rows.first().string(OBGlobalRecentEntry_::entryId), text("e-21"));

    runTask(ObjectBoxService::removeGlobalRecentEntriesForApplication(text("other")));
    EXPECT_EQ(global->count(OBGlobalRecentEntry_::kEntityId), 10);
    runTask(ObjectBoxService::clearGlobalRecentEntries());
    EXPECT_TRUE(runTask(ObjectBoxService::getGlobalRecentEntries()).isEmpty());
}

// ---------------------------------------------------------------- facade

TEST_F(ServerCache, AServerCacheIsReadyWithAccountUserAndAVault)
{
    OstrelApplication app;
    app.id = kApp;
    app.userID = text("u-1");
    EXPECT_FALSE(runTask(LocalDatabaseService::isOstrelCacheReady(std::nullopt)));
    OstrelAccountInfoEntity info;
    info.setUserId(text("u-1"));
    runTask(LocalDatabaseService::putOstrelUser(info));
    runTask(LocalDatabaseService::putUserEntity(user("u-1", "admin")));
    EXPECT_FALSE(runTask(LocalDatabaseService::isOstrelCacheReady(app))) << "no cached vault";
    OstrelVault vault;
    vault.setId(text("v-1"));
    runTask(LocalDatabaseService::putVaults({LocalDatabaseService::AnyVault(vault)}, kApp));
    EXPECT_TRUE(runTask(LocalDatabaseService::isOstrelCacheReady(app)));
    EXPECT_EQ(runTask(LocalDatabaseService::getOstrelUserById(std::nullopt))->id(), text("u-1"))
        << "the selected data source's user";
}

TEST_F(ServerCache, ACloudCacheNeedsAUserWhoMayWorkOffline)
{
    host.ostrel = false;
    const QString cloudApp = QStringLiteral("cloud-1");
    runTask(ObjectBoxService::openObjectBoxStore(cloudApp));
    runTask(AppDatabase().setSelectedApplicationContext(cloudApp, QStringLiteral("https://c"), QStringLiteral("cu"), 2));
    AuthenticatedUser cloudUser;
    cloudUser.setId(text("cu"));
    cloudUser.setCanAccessOffline(false);
    runTask(LocalDatabaseService::putUser(cloudUser));
    SystemSettings settings;
    settings.setId(text("s"));
    runTask(LocalDatabaseService::putSystemSettings(settings, cloudApp));
    Vault vault;
    vault.setId(text("cv"));
    runTask(LocalDatabaseService::putVault(LocalDatabaseService::AnyVault(vault), cloudApp));

    BusinessApplication app;
    app.id = cloudApp;
    app.userId = text("cu");
    EXPECT_FALSE(runTask(LocalDatabaseService::isVarnexCacheReady(app)));
    cloudUser.setCanAccessOffline(true);
    runTask(LocalDatabaseService::putUser(cloudUser));
    EXPECT_TRUE(runTask(LocalDatabaseService::isVarnexCacheReady(app)));
}

TEST_F(ServerCache, ExcludingTheRootDropsEveryFormOfRootEntry)
{
    host.ostrel = false;
    const QString cloudApp = QStringLiteral("cloud-2");
    runTask(ObjectBoxService::openObjectBoxStore(cloudApp));
    runTask(AppDatabase().setSelectedApplicationContext(cloudApp, QStringLiteral("https://c"), QStringLiteral("cu"), 2));
    auto entry = [](const char* id, std::function<void(EntryMetaData&)> shape) {
        Entry e;
        e.setId(text(id));
        e.setData(text("{}"));
        e.setAudit(Audit());
        EntryMetaData meta;
        meta.setName(text("name"));
        shape(meta);
        e.setMetadata(meta);
        return std::optional<Entry>(e);
    };
    QList<std::optional<Entry>> entries{
        entry("plain", [](EntryMetaData&) {}),
        entry("type-4", [](EntryMetaData& m) { m.setType(4); }),
        entry("conn-92", [](EntryMetaData& m) { m.setConnectionType(92); }),
        entry("named", [](EntryMetaData& m) { m.setName(text("[Root]")); }),
    };
    runTask(LocalDatabaseService::putEntries(text("cv"), entries));
    QStringList kept;
    for (const Entry& e : runTask(LocalDatabaseService::getEntriesFromVaultId(text("cv"), std::nullopt, std::nullopt, true)))
        kept << *e.id();
    EXPECT_EQ(kept, QStringList{text("plain")});
    EXPECT_EQ(runTask(LocalDatabaseService::getEntriesFromVaultId(text("cv"))).size(), 4);
}

TEST(RegistryServerUser, NamesAreSplitFromTheRowsName)
{
    StoreTestHome home;
    const struct {
        std::optional<QString> name;
        std::optional<QString> first, last;
    } cases[] = {
        {text("Ann Marie Lee"), text("Ann"), text("Lee")},
        {text("Ann"), text("Ann"), text("Ann")},
        {std::nullopt, std::nullopt, std::nullopt},
    };
    AppDatabase db;
    EXPECT_FALSE(runTask(db.getOstrelUser())) << "nothing selected";
    int n = 0;
    for (const auto& c : cases) {
        OstrelApplication server;
        server.id = QStringLiteral("s-%1").arg(++n);
        server.serverUrl = QStringLiteral("https://srv%1.example").arg(n);
        server.userID = text("u-1");
        server.name = c.name;
        server.email = text("ann@example.test");
        ASSERT_TRUE(runTask(db.createOstrelApplication(server)));
        ASSERT_TRUE(runTask(db.setSelectedApplicationContext(*server.id, *server.serverUrl, text("u-1"), 3)));
        const auto profile = runTask(db.getOstrelUser());
        ASSERT_TRUE(profile);
        EXPECT_EQ(profile->firstName(), c.first);
        EXPECT_EQ(profile->lastName(), c.last);
        EXPECT_EQ(profile->gravatarEmail(), text("ann@example.test"));
        EXPECT_EQ(profile->id(), server.id);
    }
}

// ---------------------------------------------------------------- offline keyword search

namespace {

std::optional<Entry> named(const char* id, const char* name)
{
    Entry e;
    e.setId(text(id));
    e.setData(text(R"({"host":"db"})"));
    e.setAudit(Audit());
    EntryMetaData meta;
    meta.setName(text(name));
    e.setMetadata(meta);
    return e;
}

QStringList idsOf(const QList<OfflineSearchHit>& hits)
{
    QStringList ids;
    for (const OfflineSearchHit& hit : hits)
        ids << hit.entry.id().value_or(QString());
    return ids;
}

} // namespace

TEST_F(ServerCache, KeywordSearchFoldsBothSidesAndSkipsWhatItMustNotShow)
{
    OstrelApplication app;
    app.id = kApp;
    settingsWithExpiration(7);
    OstrelVault shared;
    shared.setId(text("v-1"));
    shared.setName(QString());
    runTask(ObjectBoxService::putVault(shared, kApp));
    OstrelVault system;
    system.setId(OfflineKeywordSearch::kSystemVaultId);
    system.setIdString(OfflineKeywordSearch::kSystemVaultId);
    runTask(ObjectBoxService::putVault(system, kApp));

    QList<std::optional<Entry>> entries{named("cafe", "Le Café du Port"), named("tea", "Tea room"),
                                        named("cafe-2", "CAFETERIA")};
    runTask(ObjectBoxService::putEntries(text("v-1"), entries, std::nullopt, app));
    QList<std::optional<Entry>> hidden{named("sys", "System café")};
    runTask(ObjectBoxService::putEntries(OfflineKeywordSearch::kSystemVaultId, hidden, std::nullopt, app));
    QList<std::optional<Entry>> lost{named("orphan", "Café without vault")};
    runTask(ObjectBoxService::putEntries(text("v-404"), lost, std::nullopt, app));

    const struct {
        const char* keyword;
        QStringList ids;
    } cases[] = {
        {"CAFE", {text("cafe"), text("cafe-2")}},
        {"  café ", {text("cafe"), text("cafe-2")}},
        {"Server", {}},
        {"room", {text("tea")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keyword);
        EXPECT_EQ(idsOf(runTask(OfflineKeywordSearch::search(app, text(c.keyword)))), c.ids);
    }

    const auto hits = runTask(OfflineKeywordSearch::search(app, text("tea")));
    ASSERT_EQ(hits.size(), 1);
    EXPECT_EQ(hits.first().entry.data(), text(R"({"host":"db"})")) << "a server hit comes decrypted";
    EXPECT_EQ(std::get<OstrelVault>(hits.first().vault).name(), OfflineKeywordSearch::kPrivateVaultKey);

    clock.advanceMs(8 * kDay);
    EXPECT_TRUE(runTask(OfflineKeywordSearch::search(app, text("tea"))).isEmpty()) << "expired";
    EXPECT_EQ(store->count(OBEntry_::kEntityId), 5) << "skipped, not removed";
}
