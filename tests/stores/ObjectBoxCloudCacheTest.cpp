#include "StoreTestHome.h"

#include "core/Clock.h"
#include "core/DialogHelper.h"
#include "core/SecureValueStore.h"
#include "stores/ObjectBoxEntities.h"
#include "stores/ObjectBoxHost.h"
#include "stores/ObjectBoxModel.h"
#include "models/enums/VaultContentType.h"

#include <QMap>

#include <gtest/gtest.h>

using namespace models;
using objectdb::Object;
using StorePtr = ObjectBoxService::StorePtr;

namespace {

constexpr qint64 kDay = 24LL * 3600 * 1000;
const QString kApp = QStringLiteral("app-1");

class RecordingHost : public ObjectBoxHost {
public:
    bool offline = false;
    bool ostrel = false;
    std::optional<User> user;
    std::optional<qint64> serverOfflineMode;
    QStringList held;         // "server:vault" marked readable offline in the holders
    QStringList navigation;   // "server:vault=flag" handed to the navigation column

    bool isOffline() const override { return offline; }
    bool isOstrel() const override { return ostrel; }
    std::optional<User> currentCloudUser() const override { return user; }
    std::optional<qint64> currentServerUserOfflineMode() const override { return serverOfflineMode; }
    void markHeldVaultOfflineLoaded(bool server, const QString& vaultId) override
    {
        held << QStringLiteral("%1:%2").arg(server).arg(vaultId);
    }
    void syncNavigationVault(bool server, const QString& vaultId, bool loaded) override
    {
        navigation << QStringLiteral("%1:%2=%3").arg(server).arg(vaultId).arg(loaded);
    }
};

class RecordingDialogs : public DialogHelper::Presenter {
public:
    QStringList shown;
    QCoro::Task<bool> showAtelionDialog(QWidget*, AtelionDialogOptions options) override
    {
        shown << options.title + QLatin1Char('/') + options.content;
        co_return true;
    }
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

Entry entry(const QString& id, std::optional<QString> parentId = std::nullopt, const QString& data = QStringLiteral("{}"))
{
    Entry e;
    e.setId(id);
    e.setData(data);
    Audit audit;
    audit.setCreatedBy(QStringLiteral("u"));
    e.setAudit(audit);
    EntryMetaData meta;
    meta.setName(QStringLiteral("name of ") + id);
    meta.setParentId(parentId);
    EntryPermissions permissions = EntryPermissions::fromJson(
        Json::parse(R"({"users": {"u1": {"roleId": "r"}, "u2": {"roleId": "r"}}, "groups": {"g": {"viewEntries": true}}})"));
    meta.setPermissions(permissions);
    e.setMetadata(meta);
    e.setAggregatedUserPermissions(EntryPermission::reader());
    EntryTemporaryPermission grants;
    grants.setViewPassword(ExpireBool());
    e.setAggregatedUserTemporaryPermissions(grants);
    return e;
}

QList<std::optional<Entry>> listOf(std::initializer_list<Entry> entries)
{
    QList<std::optional<Entry>> out;
    for (const Entry& e : entries)
        out.append(e);
    return out;
}

Vault vault(const QString& id)
{
    Vault v;
    v.setId(id);
    v.setName(QStringLiteral("vault ") + id);
    return v;
}

QStringList idsOf(const QList<Entry>& entries)
{
    QStringList ids;
    for (const Entry& e : entries)
        ids << e.id().value_or(QStringLiteral("?"));
    ids.sort();
    return ids;
}

// The entity boxes an entry's tree lives in, and the number of rows in each.
const int kEntryBoxes[] = {OBEntry_::kEntityId,
                           OBEntryMetaData_::kEntityId,
                           OBEntryPermissions_::kEntityId,
                           OBEntryPermissionAssignment_::kEntityId,
                           OBEntryPermissionRole_::kEntityId,
                           OBEntryPermission_::kEntityId,
                           OBEntryTemporaryPermission_::kEntityId,
                           OBExpireBool_::kEntityId,
                           OBAudit_::kEntityId};

struct CacheFixture : ::testing::Test {
    StoreTestHome home;
    ManualClock clock{1'750'000'000'000};
    RecordingHost host;
    RecordingDialogs dialogs;
    QMap<QString, QString> secrets;
    StorePtr store;

    void SetUp() override
    {
        Clock::setInstance(&clock);
        ObjectBoxService::setHost(&host);
        DialogHelper::setPresenter(&dialogs);
        SecureValueStore::setFactory([this] { return std::make_unique<MemorySecrets>(&secrets); });
        runTask(ObjectBoxService::openObjectBoxStore(kApp));
        runTask(AppDatabase().setSelectedApplicationContext(kApp, QStringLiteral("https://c"), QStringLiteral("me"), 2));
        store = runTask(ObjectBoxService::getObjectBoxInstance(kApp));
        ASSERT_TRUE(store);
    }
    void TearDown() override
    {
        SecureValueStore::setFactory({});
        DialogHelper::setPresenter(nullptr);
        ObjectBoxService::setHost(nullptr);
        Clock::setInstance(nullptr);
    }

    QMap<int, qint64> counts() const
    {
        QMap<int, qint64> out;
        for (int box : kEntryBoxes)
            out[box] = store->count(box);
        return out;
    }
    QList<Entry> read(const QString& vaultId)
    {
        return runTask(ObjectBoxService::getEntriesFromVaultId(vaultId));
    }
    void put(const QString& vaultId, QList<std::optional<Entry>> entries)
    {
        runTask(ObjectBoxService::putEntries(vaultId, entries));
    }
    bool offlineMark(const QString& vaultId)
    {
        const auto row = store->query(OBVault_::kEntityId, OBVault_::vaultId.equals(vaultId)).findFirst();
        return row && row->boolean(OBVault_::offlineEntriesLoaded);
    }
    void cacheSettings(std::optional<qint64> expirationDays)
    {
        SystemSettings settings;
        settings.setId(QStringLiteral("s"));
        if (expirationDays) {
            OfflineSettings offline;
            offline.setExpirationDays(*expirationDays);
            settings.setOfflineSettings(offline);
        }
        runTask(ObjectBoxService::putSystemSettings(settings, kApp));
    }
};

} // namespace

TEST_F(CacheFixture, PuttingAVaultsEntriesReplacesThemAndMarksTheVault)
{
    runTask(ObjectBoxService::putVault(vault(QStringLiteral("v")), kApp));
    put(QStringLiteral("v"), listOf({entry(QStringLiteral("a")), entry(QStringLiteral("b"))}));
    EXPECT_EQ(idsOf(read(QStringLiteral("v"))), (QStringList{"a", "b"}));
    EXPECT_TRUE(offlineMark(QStringLiteral("v")));
    EXPECT_EQ(host.held, QStringList{"0:v"});

    // Offline, forced or not, nothing is written and the given entries stay as they are.
    host.offline = true;
    QList<std::optional<Entry>> ignored = listOf({entry(QStringLiteral("c"))});
    runTask(ObjectBoxService::putEntries(QStringLiteral("v"), ignored));
    EXPECT_FALSE(ignored[0]->vaultId());
    host.offline = false;
    EXPECT_EQ(idsOf(read(QStringLiteral("v"))), (QStringList{"a", "b"}));

    // A new list replaces the old one with all of its rows.
    const QMap<int, qint64> two = counts();
    put(QStringLiteral("v"), listOf({entry(QStringLiteral("b")), entry(QStringLiteral("c"))}));
    EXPECT_EQ(idsOf(read(QStringLiteral("v"))), (QStringList{"b", "c"}));
    EXPECT_EQ(counts(), two);

    // An empty list (or only nulls) empties the vault without marking another one.
    runTask(ObjectBoxService::putVault(vault(QStringLiteral("w")), kApp));
    put(QStringLiteral("v"), {std::nullopt});
    put(QStringLiteral("w"), {});
    EXPECT_TRUE(read(QStringLiteral("v")).isEmpty());
    EXPECT_FALSE(offlineMark(QStringLiteral("w")));
    EXPECT_EQ(store->count(OBEntry_::kEntityId), 0);
    EXPECT_EQ(store->count(OBExpireBool_::kEntityId), 0);
}

TEST_F(CacheFixture, ServerEntriesAreKeptEncryptedUnderTheLocalKey)
{
    host.ostrel = true;
    const QString plain = QStringLiteral(R"({"Password":"hunter2"})");

    // Without a local key nothing is kept.
    put(QStringLiteral("sv"), listOf({entry(QStringLiteral("x"), std::nullopt, plain)}));
    EXPECT_EQ(store->count(OBEntry_::kEntityId), 0);

    secrets.insert(QStringLiteral("ostrelKey"), QString::fromLatin1(QByteArray(32, '\x07').toBase64()));
    QList<std::optional<Entry>> entries = listOf({entry(QStringLiteral("x"), std::nullopt, plain)});
    runTask(ObjectBoxService::putEntries(QStringLiteral("sv"), entries));
    ASSERT_EQ(store->count(OBEntry_::kEntityId), 1);
    const QString stored = store->getAll(OBEntry_::kEntityId).first().string(OBEntry_::data);
    EXPECT_NE(stored, plain);
    EXPECT_FALSE(stored.contains(QStringLiteral("hunter2")));
    EXPECT_EQ(entries[0]->data(), stored);   // the caller sees what was stored
    const QList<Entry> back = read(QStringLiteral("sv"));
    ASSERT_EQ(back.size(), 1);
    EXPECT_EQ(back[0].data(), plain);
    EXPECT_EQ(runTask(ObjectBoxService::getEntryFromId(QStringLiteral("x")))->data(), plain);

    // With another key the data cannot be read back: null in lists, empty for one entry.
    secrets.insert(QStringLiteral("ostrelKey"), QString::fromLatin1(QByteArray(32, '\x09').toBase64()));
    EXPECT_EQ(read(QStringLiteral("sv"))[0].data(), std::nullopt);
    EXPECT_EQ(runTask(ObjectBoxService::getEntryFromId(QStringLiteral("x")))->data(), QString());
}

TEST_F(CacheFixture, EntriesExpireWhenReadAfterTheOfflinePeriod)
{
    struct Case {
        const char* name;
        std::optional<std::optional<qint64>> settings;   // none: no settings record
        qint64 keptDays, goneDays;
    };
    const Case cases[] = {
        {"no settings record", std::nullopt, 6, 8},
        {"no offline settings", std::optional<qint64>(), 6, 8},
        {"zero means a year", std::optional<qint64>(0), 364, 366},
        {"thirty days", std::optional<qint64>(30), 29, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->removeAll(OBSystemSettings_::kEntityId);
        if (c.settings)
            cacheSettings(*c.settings);
        const qint64 start = clock.nowMs();
        put(QStringLiteral("v"), listOf({entry(QStringLiteral("e"))}));
        clock.setNowMs(start + c.keptDays * kDay);
        EXPECT_EQ(read(QStringLiteral("v")).size(), 1);
        clock.setNowMs(start + c.goneDays * kDay);
        EXPECT_TRUE(read(QStringLiteral("v")).isEmpty());
        EXPECT_FALSE(runTask(ObjectBoxService::getEntryFromId(QStringLiteral("e"))));
    }
    EXPECT_TRUE(dialogs.shown.isEmpty());   // online: no warning
}

TEST_F(CacheFixture, ExpiringEverythingEmptiesTheNextVaultReadAndWarnsOnceOffline)
{
    runTask(ObjectBoxService::putVault(vault(QStringLiteral("v")), kApp));
    put(QStringLiteral("v"), listOf({entry(QStringLiteral("a")), entry(QStringLiteral("b"))}));
    put(QStringLiteral("w"), listOf({entry(QStringLiteral("c"))}));
    ASSERT_TRUE(offlineMark(QStringLiteral("v")));
    runTask(ObjectBoxService::expireAllEntries());

    host.offline = true;
    EXPECT_TRUE(read(QStringLiteral("v")).isEmpty());
    EXPECT_FALSE(offlineMark(QStringLiteral("v")));
    EXPECT_EQ(host.navigation, QStringList{"0:v=0"});
    EXPECT_EQ(dialogs.shown, QStringList{"lblWarning/NotiticationExpiredOffline"});
    EXPECT_TRUE(read(QStringLiteral("v")).isEmpty());
    EXPECT_EQ(dialogs.shown.size(), 1);   // nothing left to expire
    EXPECT_EQ(store->count(OBEntry_::kEntityId), 1);   // the other vault waits for its own read
    EXPECT_EQ(store->count(OBEntryMetaData_::kEntityId), 1);   // the expired entries went with their trees
}

TEST_F(CacheFixture, ReadingTheWholeStoreExpiresOnlyWithCachedSettings)
{
    put(QStringLiteral("v"), listOf({entry(QStringLiteral("a"))}));
    clock.setNowMs(clock.nowMs() + 400 * kDay);
    put(QStringLiteral("w"), listOf({entry(QStringLiteral("b"))}));
    // A cloud data source without cached settings: every entry, however old.
    EXPECT_EQ(idsOf(*runTask(ObjectBoxService::getAllEntries())), (QStringList{"a", "b"}));
    cacheSettings(std::optional<qint64>(0));
    EXPECT_EQ(idsOf(*runTask(ObjectBoxService::getAllEntries())), QStringList{"b"});
    EXPECT_EQ(store->count(OBEntry_::kEntityId), 1);
}

TEST_F(CacheFixture, DeletingAFolderTakesItsSubtreeInThatVaultOnly)
{
    put(QStringLiteral("v"), listOf({entry(QStringLiteral("folder")), entry(QStringLiteral("sub"), QStringLiteral("folder")),
                                     entry(QStringLiteral("leaf"), QStringLiteral("sub")),
                                     entry(QStringLiteral("loop"), QStringLiteral("leaf")),
                                     entry(QStringLiteral("other"))}));
    const QMap<int, qint64> withFive = counts();
    put(QStringLiteral("w"), listOf({entry(QStringLiteral("stranger"), QStringLiteral("folder"))}));
    runTask(ObjectBoxService::deleteEntriesAndChildren(QStringLiteral("v"), {QStringLiteral("folder"), QString()}, kApp));
    EXPECT_EQ(idsOf(read(QStringLiteral("v"))), QStringList{"other"});
    EXPECT_EQ(idsOf(read(QStringLiteral("w"))), QStringList{"stranger"});
    // Every box holds the rows of two entries now: each entry's tree went with it.
    for (int box : kEntryBoxes)
        EXPECT_EQ(store->count(box), withFive[box] / 5 * 2) << box;
}

TEST_F(CacheFixture, PuttingOneEntryNeedsOfflineRightsAndReplacesTheCachedCopy)
{
    Entry e = entry(QStringLiteral("e"));
    runTask(ObjectBoxService::putEntry(QStringLiteral("v"), e));
    EXPECT_EQ(store->count(OBEntry_::kEntityId), 0);   // nobody may keep data offline

    User user;
    user.setCanAccessOffline(true);
    host.user = user;
    runTask(ObjectBoxService::putEntry(QStringLiteral("v"), e));
    const QMap<int, qint64> once = counts();
    e.setData(QStringLiteral("second"));
    runTask(ObjectBoxService::putEntry(QStringLiteral("v"), e));
    EXPECT_EQ(counts(), once);   // no old dependent left behind
    EXPECT_EQ(runTask(ObjectBoxService::getEntryFromId(QStringLiteral("e")))->data(), QStringLiteral("second"));

    DecryptedEntry gone;
    gone.setId(QStringLiteral("e"));
    EXPECT_TRUE(runTask(ObjectBoxService::deleteEntryById(gone)));
    EXPECT_FALSE(runTask(ObjectBoxService::deleteEntryById(gone)));
    for (int box : kEntryBoxes)
        EXPECT_EQ(store->count(box), 0) << box;
}

TEST_F(CacheFixture, VaultListsAndOfflineCounts)
{
    Vault withRights = vault(QStringLiteral("a"));
    withRights.setAggregatedUserPermissions(VaultPermission::admin());
    Vault bare = vault(QStringLiteral("b"));
    bare.setVisibility(3);
    bare.setIsAllowedOffline(true);
    runTask(ObjectBoxService::putBusinessVaults({withRights, bare}));
    runTask(ObjectBoxService::putBusinessVaults({}));   // keeps the stored list
    const QList<Vault> listed = runTask(ObjectBoxService::getAllVaults());
    ASSERT_EQ(listed.size(), 2);
    const auto b = runTask(ObjectBoxService::getVault(QStringLiteral("b")));
    ASSERT_TRUE(b);
    EXPECT_FALSE(b->aggregatedUserPermissions());
    EXPECT_EQ(b->visibility(), 0);
    EXPECT_EQ(b->isAllowedOffline(), std::nullopt);
    EXPECT_EQ(runTask(ObjectBoxService::getVault(QStringLiteral("a")))->aggregatedUserPermissions()->manageVault(), true);

    runTask(ObjectBoxService::putVault(bare, kApp));
    const auto single = runTask(ObjectBoxService::getVault(QStringLiteral("b")));
    ASSERT_TRUE(single && single->aggregatedUserPermissions());
    for (int i = 0; i < VaultPermission::kFlagCount; ++i)
        EXPECT_FALSE(single->aggregatedUserPermissions()->flagAt(i)) << i;   // all false
    EXPECT_EQ(single->visibility(), 3);
    EXPECT_EQ(single->isAllowedOffline(), true);
    EXPECT_EQ(store->count(OBVault_::kEntityId), 2);

    // Only vaults with entries kept offline count, in the table of the active back end.
    put(QStringLiteral("a"), listOf({entry(QStringLiteral("e"))}));
    Object server = store->create(OBOstrelVault_::kEntityId);
    server.setString(OBOstrelVault_::vaultId.propertyId, QStringLiteral("s1"));
    server.setBoolean(OBOstrelVault_::offlineEntriesLoaded.propertyId, true);
    store->put(server);
    Object serverOther = store->create(OBOstrelVault_::kEntityId);
    serverOther.setString(OBOstrelVault_::vaultId.propertyId, QStringLiteral("s2"));
    store->put(serverOther);
    EXPECT_EQ(runTask(ObjectBoxService::getOfflineVaultsCount()), 1);
    EXPECT_EQ(runTask(ObjectBoxService::countVaultsForApp(kApp, false)), 2);
    host.ostrel = true;
    EXPECT_EQ(runTask(ObjectBoxService::getOfflineVaultsCount()), 1);
    EXPECT_EQ(runTask(ObjectBoxService::countVaultsForApp(kApp, true)), 2);
    server.setBoolean(OBOstrelVault_::offlineEntriesLoaded.propertyId, false);
    store->put(server);
    EXPECT_EQ(runTask(ObjectBoxService::getOfflineVaultsCount()), 0);
}

TEST_F(CacheFixture, RepeatedPutsOfRootsKeepEveryBoxFlat)
{
    AuthenticatedUser user = AuthenticatedUser::fromJson(Json::parse(
        R"({"id": "me", "name": "Me", "canAccessOffline": true, "audit": {"createdBy": "x"},
            "groups": [{"id": "g1", "userIds": ["me"], "audit": {}}, {"id": "g2"}],
            "systemPermission": {"addVaults": true}})"));
    runTask(ObjectBoxService::putUser(user));
    const qint64 firstId = store->getAll(OBAuthenticatedUser_::kEntityId).first().id();
    runTask(ObjectBoxService::putUser(user));
    const QList<Object> users = store->getAll(OBAuthenticatedUser_::kEntityId);
    ASSERT_EQ(users.size(), 1);
    EXPECT_NE(users.first().id(), firstId);
    const auto back = runTask(ObjectBoxService::getUserById(std::nullopt));   // the selected context's user
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name(), QStringLiteral("Me"));
    EXPECT_FALSE(back->settings());
    EXPECT_EQ(back->groupList().size(), 2);
    EXPECT_EQ(back->systemPermission()->addVaults(), true);

    SystemSettings settings = SystemSettings::fromJson(Json::parse(
        R"({"id": "s", "systemPermissions": {"users": {"k": {"addVaults": true}}, "groups": {"k": {}}},
            "systemVaultPermissions": {"users": {"k": {"roleId": "r"}}}, "pamConfigurations": {"heartbeat": {"mode": 1}}})"));
    Vault v = vault(QStringLiteral("v"));
    v.setVaultPermissions(VaultPermissions::fromJson(Json::parse(R"({"users": {"u": {"viewVault": true}}})")));
    runTask(ObjectBoxService::putSystemSettings(settings, kApp));
    runTask(ObjectBoxService::putVault(v, kApp));
    const objectdb::ModelDef& model = store->model();
    auto everyBox = [&] {
        QMap<int, qint64> out;
        for (const objectdb::EntityDef& e : model.entities)
            out[e.id.id] = store->count(e.id.id);
        return out;
    };
    const QMap<int, qint64> before = everyBox();
    for (int i = 0; i < 10; ++i) {
        runTask(ObjectBoxService::putUser(user));
        runTask(ObjectBoxService::putSystemSettings(settings, kApp));
        runTask(ObjectBoxService::putVault(v, kApp));
    }
    EXPECT_EQ(everyBox(), before);
    const auto stored = runTask(ObjectBoxService::getSystemSettings(kApp));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->pamConfigurations()->heartbeat()->mode(), 1);
}

TEST_F(CacheFixture, AFullStoreKeepsTheCachedCopyAndSaysSoOnce)
{
    QList<StoreToast> toasts;
    ObjectBoxService::setToastSink([&](const StoreToast& t) { toasts << t; });
    User user;
    user.setCanAccessOffline(true);
    host.user = user;
    Entry e = entry(QStringLiteral("kept"), std::nullopt, QStringLiteral("old copy"));
    runTask(ObjectBoxService::putEntry(QStringLiteral("v"), e));

    // Fill the store with recent rows up to a small cap, then write a large entry.
    runTask(ObjectBoxService::closeAll());
    {
        auto probe = runTask(openStore(ObjectBoxService::storeDirectory(kApp)));
        const qint64 kb = probe->usedBytes() / 1024;
        probe->close();
        ObjectBoxService::setStoreSizeLimitKb(kb + 128);
    }
    runTask(ObjectBoxService::openObjectBoxStore(kApp));
    store = runTask(ObjectBoxService::getObjectBoxInstance(kApp));
    for (int i = 0; i < 10000; ++i) {
        Object filler = store->create(OBAudit_::kEntityId);
        filler.setString(OBAudit_::createdBy.propertyId, QString(2000, QLatin1Char('f')));
        try {
            store->put(filler);
        } catch (const objectdb::DbFullException&) {
            break;
        }
    }
    e.setData(QString(60000, QLatin1Char('n')));
    EXPECT_NO_THROW(runTask(ObjectBoxService::putEntry(QStringLiteral("v"), e)));
    EXPECT_EQ(home.log().count(QStringLiteral("DbFull detected")), 1);
    ASSERT_EQ(toasts.size(), 1);
    EXPECT_EQ(toasts[0].textKey, QStringLiteral("DeviceStorageIsFull"));
    EXPECT_TRUE(toasts[0].isError);
    const auto cached = runTask(ObjectBoxService::getEntryFromId(QStringLiteral("kept")));
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->data(), QStringLiteral("old copy"));
}

namespace {

OstrelVault serverVault(const QString& id, std::optional<QString> masterPassword = std::nullopt)
{
    OstrelVault v;
    v.setId(id);
    v.setName(QStringLiteral("server ") + id);
    v.setMasterPassword(masterPassword);
    RepositorySettings settings;
    settings.setVaultContentType(VaultContentType::Credentials);
    v.setRepositorySettings(settings);
    return v;
}

} // namespace

TEST_F(CacheFixture, ServerVaultsKeepTheCachedMasterPasswordAndOwnTheirSettings)
{
    auto stored = [&](const char* id) {
        const auto v = runTask(ObjectBoxService::getOstrelVault(QString::fromLatin1(id), kApp));
        EXPECT_TRUE(v) << id;
        return v.value_or(OstrelVault());
    };
    // Alone: not stored yet, so no master password whatever the record holds; allowed offline.
    runTask(ObjectBoxService::putVault(serverVault(QStringLiteral("s1"), QStringLiteral("enc-1")), kApp));
    EXPECT_EQ(stored("s1").masterPassword(), std::nullopt);
    EXPECT_EQ(stored("s1").isAllowedOffline(), true);
    runTask(ObjectBoxService::putVault(serverVault(QStringLiteral("s1"), QStringLiteral("enc-1")), kApp, true));
    EXPECT_EQ(stored("s1").masterPassword(), QStringLiteral("enc-1"));
    runTask(ObjectBoxService::putVault(serverVault(QStringLiteral("s1"), QStringLiteral("other")), kApp));
    EXPECT_EQ(stored("s1").masterPassword(), QStringLiteral("enc-1"));
    EXPECT_EQ(stored("s1").repositorySettings()->vaultContentType(), VaultContentType::Credentials);

    // An empty stored password is kept too; a new vault takes the record's.
    runTask(ObjectBoxService::putVault(serverVault(QStringLiteral("s2"), QString()), kApp, true));
    runTask(ObjectBoxService::putOstrelVaults(
        {serverVault(QStringLiteral("s1"), QStringLiteral("x")), serverVault(QStringLiteral("s2"), QStringLiteral("y")),
         serverVault(QStringLiteral("s3"), QStringLiteral("enc-3"))},
        kApp));
    EXPECT_EQ(stored("s1").masterPassword(), QStringLiteral("enc-1"));
    EXPECT_EQ(stored("s2").masterPassword(), QString());
    EXPECT_EQ(stored("s3").masterPassword(), QStringLiteral("enc-3"));
    EXPECT_EQ(stored("s3").isAllowedOffline(), false);   // the list stores an absent flag as false

    // Each rewrite replaced the row and the settings it owned; vaults not in a list stay.
    for (int i = 0; i < 3; ++i)
        runTask(ObjectBoxService::putOstrelVaults({serverVault(QStringLiteral("s3"))}, kApp));
    EXPECT_EQ(store->count(OBOstrelVault_::kEntityId), 3);
    EXPECT_EQ(store->count(OBRepositorySettings_::kEntityId), 3);
    EXPECT_EQ(runTask(ObjectBoxService::getAllOstrelVaults(kApp)).size(), 3);

    // The kind: asked for, else the active back end.
    runTask(ObjectBoxService::putVault(vault(QStringLiteral("s1")), kApp));
    const auto asServer = runTask(ObjectBoxService::getVault(QStringLiteral("s1"), kApp, true));
    ASSERT_TRUE(asServer);
    EXPECT_TRUE(std::holds_alternative<OstrelVault>(*asServer));
    const auto asActive = runTask(ObjectBoxService::getVault(QStringLiteral("s1"), kApp, std::nullopt));
    ASSERT_TRUE(asActive);
    EXPECT_TRUE(std::holds_alternative<Vault>(*asActive));
    host.ostrel = true;
    EXPECT_TRUE(std::holds_alternative<OstrelVault>(*runTask(ObjectBoxService::getVault(QStringLiteral("s1"), kApp, std::nullopt))));
    EXPECT_FALSE(runTask(ObjectBoxService::getVault(QStringLiteral("nope"), kApp, std::nullopt)));

    // Per store: the cloud vaults, then the server vaults.
    const auto byApp = runTask(ObjectBoxService::getAllVaultsByApplication());
    ASSERT_EQ(byApp.size(), 1);
    EXPECT_EQ(byApp[0].first, kApp);
    ASSERT_EQ(byApp[0].second.size(), 4);
    EXPECT_TRUE(std::holds_alternative<Vault>(byApp[0].second[0]));
    EXPECT_TRUE(std::holds_alternative<OstrelVault>(byApp[0].second[3]));
}

TEST_F(CacheFixture, RemovingAServerVaultTakesItsEntriesTreeAndSettingsOnly)
{
    runTask(ObjectBoxService::putOstrelVaults({serverVault(QStringLiteral("s1")), serverVault(QStringLiteral("s2"))}, kApp));
    for (const QString& vaultId : {QStringLiteral("s1"), QStringLiteral("s2")}) {
        Object entryRow = store->create(OBEntry_::kEntityId);
        entryRow.setString(OBEntry_::entryId.propertyId, QStringLiteral("e-") + vaultId);
        entryRow.setString(OBEntry_::vaultId.propertyId, vaultId);
        store->put(entryRow);
        Object root = store->create(OBPartialConnectionModelCollection_::kEntityId);
        root.setString(OBPartialConnectionModelCollection_::repositoryId.propertyId, vaultId);
        store->put(root);
        Object node = store->create(OBPartialConnectionModel_::kEntityId);
        node.setString(OBPartialConnectionModel_::repositoryId.propertyId, vaultId);
        store->put(node);
    }
    const int boxes[] = {OBOstrelVault_::kEntityId, OBRepositorySettings_::kEntityId, OBEntry_::kEntityId,
                         OBPartialConnectionModelCollection_::kEntityId, OBPartialConnectionModel_::kEntityId};
    auto countAll = [&] {
        QList<qint64> out;
        for (int box : boxes)
            out << store->count(box);
        return out;
    };
    EXPECT_FALSE(runTask(ObjectBoxService::removeOstrelVaultAndData(QString(), kApp)));
    EXPECT_FALSE(runTask(ObjectBoxService::removeOstrelVaultAndData(QStringLiteral("s1"), QStringLiteral("no-store"))));
    EXPECT_EQ(countAll(), (QList<qint64>{2, 2, 2, 2, 2}));

    EXPECT_TRUE(runTask(ObjectBoxService::removeOstrelVaultAndData(QStringLiteral("s1"), kApp)));
    EXPECT_EQ(countAll(), (QList<qint64>{1, 1, 1, 1, 1}));
    EXPECT_FALSE(runTask(ObjectBoxService::getOstrelVault(QStringLiteral("s1"), kApp)));
    ASSERT_TRUE(runTask(ObjectBoxService::getOstrelVault(QStringLiteral("s2"), kApp)));
    EXPECT_TRUE(runTask(ObjectBoxService::getOstrelVault(QStringLiteral("s2"), kApp))->repositorySettings());
    EXPECT_EQ(store->getAll(OBEntry_::kEntityId).first().string(OBEntry_::vaultId), QStringLiteral("s2"));
}

TEST_F(CacheFixture, ServerEntriesExpireAfterTheDataSourcesOfflinePeriod)
{
    host.ostrel = true;
    secrets.insert(QStringLiteral("ostrelKey"), QString::fromLatin1(QByteArray(32, '\x07').toBase64()));
    struct Case {
        const char* name;
        std::optional<qint64> expiration;   // none: a settings row without a period
        qint64 keptDays, goneDays;
    };
    const Case cases[] = {{"thirty days", 30, 29, 31}, {"zero means a year", 0, 364, 366}, {"no period", std::nullopt, 6, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        store->removeAll(OBDataSourceSettings_::kEntityId);
        Object settings = store->create(OBDataSourceSettings_::kEntityId);
        settings.setInteger(OBDataSourceSettings_::offlineModeExpiration.propertyId, c.expiration);
        store->put(settings);
        const qint64 start = clock.nowMs();
        put(QStringLiteral("sv"), listOf({entry(QStringLiteral("x"))}));
        clock.setNowMs(start + c.keptDays * kDay);
        EXPECT_EQ(read(QStringLiteral("sv")).size(), 1);
        clock.setNowMs(start + c.goneDays * kDay);
        EXPECT_TRUE(read(QStringLiteral("sv")).isEmpty());
    }
}
