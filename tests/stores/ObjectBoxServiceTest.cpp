#include "StoreTestHome.h"

#include "core/Clock.h"
#include "stores/ObjectBoxEntities.h"
#include "stores/ObjectBoxModel.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace objectdb;
using StorePtr = ObjectBoxService::StorePtr;

namespace {

// Collects what the store layer writes to the console.
class ConsoleCapture {
public:
    ConsoleCapture() { s_lines.clear(); m_previous = qInstallMessageHandler(&ConsoleCapture::handle); }
    ~ConsoleCapture() { qInstallMessageHandler(m_previous); }
    QString text() const { return s_lines.join(u'\n'); }

private:
    static void handle(QtMsgType, const QMessageLogContext&, const QString& message) { s_lines << message; }
    static inline QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};

struct ToastLog {
    QList<StoreToast> shown;
    ToastLog() {
        ObjectBoxService::setToastSink([this](const StoreToast& t) { shown << t; });
    }
};

Object entry(Store& store, const QString& id, qint64 cachedMs, int dataBytes = 0) {
    Object e = store.create(OBEntry_::kEntityId);
    e.setString(OBEntry_::entryId.propertyId, id);
    e.setString(OBEntry_::vaultId.propertyId, QStringLiteral("v"));
    e.setString(OBEntry_::data.propertyId, QString(dataBytes, QLatin1Char('d')));
    e.setDateMs(OBEntry_::offlineCreationDate.propertyId, cachedMs);
    auto audit = std::make_shared<Object>(store.create(OBAudit_::kEntityId));
    audit->setString(OBAudit_::createdBy.propertyId, QStringLiteral("me"));
    e.setTarget(OBEntry_::audit.propertyId, audit);
    return e;
}

StorePtr instance(const QString& name) { return runTask(ObjectBoxService::getObjectBoxInstance(name)); }

} // namespace

TEST(ObjectBoxService, OpensEachStoreOnceAndReusesIt) {
    StoreTestHome home;
    runTask(ObjectBoxService::openObjectBoxStore(QStringLiteral("a")));
    StorePtr a = instance(QStringLiteral("a"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->directoryPath(), ObjectBoxService::storeDirectory(QStringLiteral("a")));
    EXPECT_TRUE(a->directoryPath().endsWith(QLatin1String("/objectbox_a")));
    EXPECT_EQ(a->maxDbSizeInKb(), 1572864);
    runTask(ObjectBoxService::openObjectBoxStore(QStringLiteral("a")));
    EXPECT_EQ(instance(QStringLiteral("a")), a);
    runTask(ObjectBoxService::openObjectBoxStore(QStringLiteral("b")));
    EXPECT_EQ(ObjectBoxService::registeredStoreNames(), (QStringList{"a", "b"}));

    StorePtr global = runTask(ObjectBoxService::getGlobalObjectBoxInstance());
    ASSERT_TRUE(global);
    EXPECT_TRUE(global->directoryPath().endsWith(QLatin1String("/objectbox_global")));
    EXPECT_EQ(global->maxDbSizeInKb(), Store::kDefaultMaxDbSizeInKb);
    EXPECT_EQ(runTask(ObjectBoxService::getGlobalObjectBoxInstance()), global);

    runTask(ObjectBoxService::closeAll());
    EXPECT_TRUE(ObjectBoxService::registeredStoreNames().isEmpty());
    EXPECT_FALSE(ObjectBoxService::globalStore());
    EXPECT_TRUE(a->isClosed());
    EXPECT_TRUE(global->isClosed());
}

TEST(ObjectBoxService, LooksUpTheSelectedDataSourceAndLogsAMissingStore) {
    StoreTestHome home;
    EXPECT_FALSE(runTask(ObjectBoxService::getObjectBoxInstance()));
    EXPECT_FALSE(home.log().contains(QLatin1String("not found")));

    EXPECT_FALSE(instance(QStringLiteral("ghost")));
    EXPECT_TRUE(home.log().contains(QStringLiteral("ObjectBox store instance not found for application ghost.")));

    runTask(ObjectBoxService::openObjectBoxStore(QStringLiteral("c-1")));
    runTask(AppDatabase().setSelectedApplicationContext(QStringLiteral("c-1"), QStringLiteral("https://c"), QStringLiteral("u"), 2));
    EXPECT_EQ(runTask(ObjectBoxService::getObjectBoxInstance()), instance(QStringLiteral("c-1")));
}

TEST(ObjectBoxService, AStoreWithAnotherModelIsDeletedAndRecreated) {
    StoreTestHome home;
    ConsoleCapture console;
    const QString dir = ObjectBoxService::storeDirectory(QStringLiteral("old"));
    {
        // A store written by a build whose OBEntry had another uid.
        auto changed = std::make_shared<ModelDef>(*getObjectBoxModel());
        changed->entities[changed->entity(OBEntry_::kEntityId) - changed->entities.constData()].id.uid = 42;
        changed->finalize();
        auto store = Store::open(changed, dir);
        Object e(*changed->entity(OBEntry_::kEntityId));
        e.setString(OBEntry_::entryId.propertyId, QStringLiteral("stale"));
        store->put(e);
        store->close();
    }
    runTask(ObjectBoxService::openObjectBoxStore(QStringLiteral("old")));
    StorePtr store = instance(QStringLiteral("old"));
    ASSERT_TRUE(store);
    EXPECT_EQ(store->count(OBEntry_::kEntityId), 0);
    EXPECT_TRUE(home.log().contains(QStringLiteral("ObjectBoxError: ")));
    EXPECT_TRUE(home.log().contains(QStringLiteral("does not match existing UID")));
    EXPECT_TRUE(console.text().contains(QStringLiteral("Cannot open ObjectBox store: ")));
    EXPECT_TRUE(console.text().contains(QStringLiteral("Deleted ObjectBox database for application ID: old store due to schema mismatch")));
}

TEST(ObjectBoxService, OtherOpenFailuresReachTheCaller) {
    StoreTestHome home;
    QDir().mkpath(QFileInfo(ObjectBoxService::storeDirectory(QStringLiteral("x"))).absolutePath());
    QFile blocker(ObjectBoxService::storeDirectory(QStringLiteral("x")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));   // a file where the folder should be
    blocker.close();
    EXPECT_THROW(runTask(ObjectBoxService::openObjectBoxStore(QStringLiteral("x"))), ObjectDbException);
    EXPECT_EQ(home.log().count(QStringLiteral("ObjectBoxError: ")), 1);
    EXPECT_TRUE(ObjectBoxService::registeredStoreNames().isEmpty());
    EXPECT_TRUE(QFileInfo(blocker.fileName()).isFile());
}

TEST(ObjectBoxService, ClearingEmptiesAndRecreatesTheStores) {
    StoreTestHome home;
    ToastLog toasts;
    runTask(ObjectBoxService::openObjectBoxStore(QStringLiteral("a")));
    runTask(ObjectBoxService::openObjectBoxStore(QStringLiteral("b")));
    StorePtr a = instance(QStringLiteral("a"));
    Object e = entry(*a, QStringLiteral("e"), 0);
    a->put(e);
    StorePtr global = runTask(ObjectBoxService::getGlobalObjectBoxInstance());
    Object recent = global->create(OBGlobalRecentEntry_::kEntityId);
    global->put(recent);

    runTask(ObjectBoxService::clearOfflineCacheForApp(QStringLiteral("nobody")));
    EXPECT_TRUE(toasts.shown.isEmpty());

    runTask(ObjectBoxService::clearOfflineCacheForApp(QStringLiteral("a")));
    StorePtr a2 = instance(QStringLiteral("a"));
    EXPECT_NE(a2, a);
    EXPECT_TRUE(a->isClosed());
    EXPECT_EQ(a2->count(OBEntry_::kEntityId), 0);
    ASSERT_EQ(toasts.shown.size(), 1);
    EXPECT_EQ(toasts.shown[0].textKey, QStringLiteral("TheOfflineCacheWasSuccessfullyCleared"));
    EXPECT_FALSE(toasts.shown[0].isError);
    EXPECT_EQ(toasts.shown[0].durationSeconds, 3);

    StorePtr b = instance(QStringLiteral("b"));
    runTask(ObjectBoxService::cleanObjectBoxDatabase());
    EXPECT_NE(instance(QStringLiteral("a")), a2);
    EXPECT_NE(instance(QStringLiteral("b")), b);
    EXPECT_TRUE(b->isClosed());
    EXPECT_EQ(ObjectBoxService::registeredStoreNames(), (QStringList{"a", "b"}));
    EXPECT_EQ(toasts.shown.size(), 2);
    EXPECT_EQ(global->count(OBGlobalRecentEntry_::kEntityId), 1);   // the global store is left alone

    runTask(ObjectBoxService::closeAll());
    runTask(ObjectBoxService::cleanObjectBoxDatabase());   // nothing registered: still confirmed
    EXPECT_EQ(toasts.shown.size(), 3);
}

TEST(ObjectBoxService, StoreFullDropsMonthOldEntriesOnceAndRetries) {
    StoreTestHome home;
    ToastLog toasts;
    ManualClock clock(1'750'000'000'000);
    Clock::setInstance(&clock);
    struct ClockReset {
        ~ClockReset() { Clock::setInstance(nullptr); }
    } clockReset;
    const qint64 day = 24 * 3600 * 1000;

    // Room for a few hundred KB of entries above the empty schema.
    qint64 emptyKb = 0;
    {
        auto probe = runTask(openStore(home.path() + QStringLiteral("/probe")));
        emptyKb = probe->usedBytes() / 1024;
        probe->close();
    }
    ObjectBoxService::setStoreSizeLimitKb(emptyKb + 256);
    runTask(ObjectBoxService::openObjectBoxStore(QStringLiteral("full")));
    StorePtr store = instance(QStringLiteral("full"));

    auto fill = [&](const QString& prefix, qint64 cachedMs) {
        int stored = 0;
        for (int i = 0; i < 10000; ++i) {
            Object e = entry(*store, prefix + QString::number(i), cachedMs, 2000);
            try {
                store->put(e);
                ++stored;
            } catch (const DbFullException&) {
                return stored;
            }
        }
        return -1;
    };
    // A recent entry is kept by the clean-up.
    Object young = entry(*store, QStringLiteral("young"), clock.nowMs() - 29 * day);
    store->put(young);
    const int old = fill(QStringLiteral("old-"), clock.nowMs() - 40 * day);
    ASSERT_GT(old, 20);

    int attempts = 0;
    auto write = [&]() -> QCoro::Task<void> {
        ++attempts;
        // Larger than any gap a filled store has left.
        Object e = entry(*store, QStringLiteral("new-%1").arg(attempts), clock.nowMs(), 40000);
        store->put(e);
        co_return;
    };
    runTask(ObjectBoxService::putWithDbFullRecovery(store, write));
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(home.log().count(QStringLiteral("DbFull detected, cleaning expired entries and retrying: ")), 1);
    EXPECT_EQ(store->query(OBEntry_::kEntityId, OBEntry_::entryId.equals(QStringLiteral("new-2"))).count(), 1);
    EXPECT_EQ(store->query(OBEntry_::kEntityId, OBEntry_::entryId.equals(QStringLiteral("young"))).count(), 1);
    EXPECT_EQ(store->count(OBEntry_::kEntityId), 2);
    EXPECT_EQ(store->count(OBAudit_::kEntityId), 2);   // the old entries' audits went with them
    EXPECT_TRUE(toasts.shown.isEmpty());

    // Full of recent entries: one clean-up that frees nothing, one retry, then the write is dropped.
    ASSERT_GT(fill(QStringLiteral("recent-"), clock.nowMs()), 0);
    attempts = 0;
    EXPECT_NO_THROW(runTask(ObjectBoxService::putWithDbFullRecovery(store, write)));
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(home.log().count(QStringLiteral("DbFull detected")), 2);
    EXPECT_EQ(home.log().count(QStringLiteral("Write failed after DbFull cleanup: ")), 1);
    ASSERT_EQ(toasts.shown.size(), 1);
    EXPECT_EQ(toasts.shown[0].textKey, QStringLiteral("DeviceStorageIsFull"));
    EXPECT_TRUE(toasts.shown[0].isError);
    EXPECT_EQ(toasts.shown[0].durationSeconds, 5);

    // Another error is logged and passed on.
    auto broken = []() -> QCoro::Task<void> {
        throw std::runtime_error("disk on fire");
        co_return;
    };
    EXPECT_THROW(runTask(ObjectBoxService::putWithDbFullRecovery(store, broken)), std::runtime_error);
    EXPECT_TRUE(home.log().contains(QStringLiteral("ObjectBox write error: disk on fire")));
}

TEST(ObjectBoxService, RecognisesStoreFullErrors) {
    struct Case { const char* what; std::exception_ptr error; bool full; };
    const Case cases[] = {
        {"store full", std::make_exception_ptr(DbFullException(QStringLiteral("x"))), true},
        {"storage error 10101", std::make_exception_ptr(StorageException(QStringLiteral("x"), 10101)), true},
        {"other storage error", std::make_exception_ptr(StorageException(QStringLiteral("locked"), 5)), false},
        {"text with DbFull", std::make_exception_ptr(std::runtime_error("MDB: DbFull")), true},
        {"text with 10101", std::make_exception_ptr(std::runtime_error("error 10101 from below")), true},
        {"other error", std::make_exception_ptr(std::runtime_error("nope")), false},
        {"no error", std::exception_ptr(), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ObjectBoxService::isDbFullException(c.error), c.full) << c.what;
}

TEST(ObjectBoxService, RemovingAnEntryTakesItsWholeTree) {
    StoreTestHome home;
    runTask(ObjectBoxService::openObjectBoxStore(QStringLiteral("t")));
    StorePtr store = instance(QStringLiteral("t"));
    auto build = [&](const QString& id) {
        Object e = entry(*store, id, 0);
        auto meta = std::make_shared<Object>(store->create(OBEntryMetaData_::kEntityId));
        auto perms = std::make_shared<Object>(store->create(OBEntryPermissions_::kEntityId));
        auto role = std::make_shared<Object>(store->create(OBEntryPermissionRole_::kEntityId));
        for (const char* user : {"u-1", "u-2"}) {
            auto a = std::make_shared<Object>(store->create(OBEntryPermissionAssignment_::kEntityId));
            a->setString(OBEntryPermissionAssignment_::key.propertyId, QString::fromLatin1(user));
            a->setTarget(OBEntryPermissionAssignment_::permissionRole.propertyId, role);   // one role for both
            perms->addRelated(QString::fromLatin1(OBEntryPermissions_::users), a);
        }
        meta->setTarget(OBEntryMetaData_::permissions.propertyId, perms);
        e.setTarget(OBEntry_::metadata.propertyId, meta);
        e.setTarget(OBEntry_::aggregatedUserPermissions.propertyId,
                    std::make_shared<Object>(store->create(OBEntryPermission_::kEntityId)));
        auto temporary = std::make_shared<Object>(store->create(OBEntryTemporaryPermission_::kEntityId));
        for (const PropertyDef& p : store->entity(OBEntryTemporaryPermission_::kEntityId).properties)
            if (p.type == PropertyType::Relation)
                temporary->setTarget(p.id, std::make_shared<Object>(store->create(OBExpireBool_::kEntityId)));
        e.setTarget(OBEntry_::aggregatedUserTemporaryPermissions.propertyId, temporary);
        store->put(e);
        return e;
    };
    Object gone = build(QStringLiteral("gone"));
    build(QStringLiteral("kept"));
    const int kinds[] = {OBEntry_::kEntityId, OBAudit_::kEntityId, OBEntryMetaData_::kEntityId,
                         OBEntryPermissions_::kEntityId, OBEntryPermissionAssignment_::kEntityId,
                         OBEntryPermissionRole_::kEntityId, OBEntryPermission_::kEntityId,
                         OBEntryTemporaryPermission_::kEntityId, OBExpireBool_::kEntityId};
    const qint64 perEntry[] = {1, 1, 1, 1, 2, 1, 1, 1, 19};
    for (int i = 0; i < 9; ++i)
        ASSERT_EQ(store->count(kinds[i]), 2 * perEntry[i]) << kinds[i];

    EXPECT_EQ(ObjectBoxService::removeEntries(*store, {*store->get(OBEntry_::kEntityId, gone.id())}), 1);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(store->count(kinds[i]), perEntry[i]) << kinds[i];
    EXPECT_EQ(ObjectBoxService::removeEntries(*store, {}), 0);
}

TEST(ObjectBoxService, ExpiringMarksEveryCachedEntryAsCachedAtTheEpoch) {
    StoreTestHome home;
    ToastLog toasts;
    runTask(ObjectBoxService::openObjectBoxStore(QStringLiteral("x")));
    StorePtr store = instance(QStringLiteral("x"));
    Object e = entry(*store, QStringLiteral("e"), 1'700'000'000'000);
    store->put(e);
    Object c = store->create(OBPartialConnectionModelCollection_::kEntityId);
    c.setString(OBPartialConnectionModelCollection_::partialConnectionId.propertyId, QStringLiteral("p"));
    c.setDateMs(OBPartialConnectionModelCollection_::offlineCreationDate.propertyId, 1'700'000'000'000);
    store->put(c);
    runTask(ObjectBoxService::expireAllEntries());
    EXPECT_EQ(store->get(OBEntry_::kEntityId, e.id())->dateMs(OBEntry_::offlineCreationDate), std::optional<qint64>(0));
    EXPECT_EQ(store->get(OBEntry_::kEntityId, e.id())->targetId(OBEntry_::audit.propertyId), e.targetId(OBEntry_::audit.propertyId));
    EXPECT_EQ(store->get(OBPartialConnectionModelCollection_::kEntityId, c.id())->dateMs(OBPartialConnectionModelCollection_::offlineCreationDate),
              std::optional<qint64>(0));
    ASSERT_EQ(toasts.shown.size(), 1);
    EXPECT_EQ(toasts.shown[0].textKey, QStringLiteral("Offline cache successfully expired!"));

    EXPECT_EQ(ObjectBoxService::offlineExpirationDays(std::nullopt), 7);
    EXPECT_EQ(ObjectBoxService::offlineExpirationDays(0), 365);
    EXPECT_EQ(ObjectBoxService::offlineExpirationDays(12), 12);
}
