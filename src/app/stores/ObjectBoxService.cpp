#include "stores/ObjectBoxService.h"
#include "stores/ProtectedValueCodec.h"

#include "core/AppExceptions.h"
#include "core/AppPaths.h"
#include "core/Clock.h"
#include "core/LogHelper.h"
#include "stores/AppDatabase.h"
#include "stores/ObjectBoxEntities.h"
#include "stores/ObjectBoxModel.h"

#include <QCoroFuture>
#include <QDir>
#include <QLoggingCategory>
#include <QtConcurrent/QtConcurrentRun>

Q_LOGGING_CATEGORY(lcObjectBox, "quenduvar.objectbox")

namespace {

using StorePtr = ObjectBoxService::StorePtr;

// Open stores by name, in the order they were opened.
QList<QPair<QString, StorePtr>>& registry() {
    static QList<QPair<QString, StorePtr>> stores;
    return stores;
}

StorePtr& globalSlot() {
    static StorePtr store;
    return store;
}

std::function<void(const StoreToast&)>& toastSink() {
    static std::function<void(const StoreToast&)> sink;
    return sink;
}

qint64& sizeLimitKb() {
    static qint64 kb = ObjectBoxService::kMaxDbSizeInKb;
    return kb;
}

int indexOf(const QString& name) {
    const auto& stores = registry();
    for (int i = 0; i < stores.size(); ++i)
        if (stores[i].first == name)
            return i;
    return -1;
}

StorePtr lookup(const QString& name) {
    const int i = indexOf(name);
    return i < 0 ? nullptr : registry()[i].second;
}

// Inserts unless the name is taken already; a store that lost the race is closed again.
void putIfAbsent(const QString& name, const StorePtr& store) {
    if (indexOf(name) >= 0) {
        if (lookup(name) != store)
            store->close();
        return;
    }
    registry().append({name, store});
}

void putOrReplace(const QString& name, const StorePtr& store) {
    const int i = indexOf(name);
    if (i >= 0)
        registry()[i].second = store;
    else
        registry().append({name, store});
}

bool isSchemaMismatch(const QString& message) {
    static const char* const kTexts[] = {"last entity ID", "last index ID", "last property ID",
                                         "does not match existing UID"};
    for (const char* text : kTexts)
        if (message.contains(QLatin1String(text)))
            return true;
    return false;
}

// The entity types the clear transaction empties, in this order.
const int kClearedEntities[] = {
    OBVaultPermissionRole_::kEntityId, OBVaultPermissionAssignment_::kEntityId, OBVaultPermissions_::kEntityId,
    OBVault_::kEntityId, OBOstrelVault_::kEntityId, OBAudit_::kEntityId, OBVaultPermission_::kEntityId,
    OBPAMVaultConfigurations_::kEntityId, OBVaultTransactionState_::kEntityId, OBEntry_::kEntityId,
    OBEntryMetaData_::kEntityId, OBEntryPermission_::kEntityId, OBEntryPermissionAssignment_::kEntityId,
    OBEntryPermissions_::kEntityId, OBEntryTemporaryPermission_::kEntityId, OBEntryPermissionRole_::kEntityId,
    OBExpireBool_::kEntityId, OBAuthenticatedUser_::kEntityId, OBSystemSettings_::kEntityId,
    OBVarnexNotification_::kEntityId, OBSystemPermission_::kEntityId, OBSystemPermissions_::kEntityId,
    OBSystemPermissionAssignment_::kEntityId, OBAtelionSettings_::kEntityId, OBOfflineSettings_::kEntityId,
    OBPartialConnectionMetaInformationData_::kEntityId, OBPartialConnectionModelCollection_::kEntityId,
    OBPartialConnectionModel_::kEntityId, OBOstrelAdministrativePermissionAssignment_::kEntityId,
    OBOstrelAdministrativePermissionsMeta_::kEntityId,
};

// Ids without 0 and without repeats, in the order first seen.
struct IdSet {
    QList<qint64> ids;
    QSet<qint64> seen;
    void add(qint64 id) {
        if (id != 0 && !seen.contains(id)) {
            seen.insert(id);
            ids.append(id);
        }
    }
};

} // namespace

// ---------------------------------------------------------------- registry and lifecycle

QString ObjectBoxService::storeDirectory(const QString& storeName) {
    return AppPaths::applicationSupportDir() + QStringLiteral("/objectbox_") + storeName;
}

QString ObjectBoxService::globalStoreDirectory() {
    return AppPaths::applicationSupportDir() + QStringLiteral("/objectbox_global");
}

QCoro::Task<StorePtr> ObjectBoxService::openWithRecovery(const QString& path, std::optional<qint64> sizeKb,
                                                          const QString& storeName, bool global) {
    QString failure;
    std::exception_ptr error;
    try {
        StorePtr store = co_await openStore(path, sizeKb);
        co_return store;
    } catch (const objectdb::ObjectDbException& e) {
        failure = e.message();
        error = std::current_exception();
    }
    if (global) {
        LogHelper::writeInLog(QStringLiteral("ObjectBoxError (Global Store): ") + failure, LogLevel::error);
        qCCritical(lcObjectBox).noquote() << QStringLiteral("Cannot open global ObjectBox store: ") + failure;
    } else {
        LogHelper::writeInLog(QStringLiteral("ObjectBoxError: ") + failure, LogLevel::error);
        qCCritical(lcObjectBox).noquote() << QStringLiteral("Cannot open ObjectBox store: ") + failure;
    }
    if (!isSchemaMismatch(failure))
        std::rethrow_exception(error);

    QDir dir(path);
    if (dir.exists()) {
        dir.removeRecursively();
        if (!global) {
            const int i = indexOf(storeName);
            if (i >= 0)
                registry().removeAt(i);
            qCInfo(lcObjectBox).noquote() << QStringLiteral("Deleted ObjectBox database for application ID: ") + storeName +
                    QStringLiteral(" store due to schema mismatch");
        }
    }
    co_return co_await openStore(path, sizeKb);
}

QCoro::Task<void> ObjectBoxService::openObjectBoxStore(const QString& storeName) {
    const QString path = storeDirectory(storeName);
    if (indexOf(storeName) >= 0)
        co_return;
    StorePtr store = co_await openWithRecovery(path, sizeLimitKb(), storeName, false);
    // A data source's store keeps the secrets of server data encrypted.
    store->setValueCodec(ProtectedValueCodec::shared());
    putIfAbsent(storeName, store);
}

QCoro::Task<void> ObjectBoxService::openGlobalObjectBoxStore() {
    if (globalSlot())
        co_return;
    StorePtr store = co_await openWithRecovery(globalStoreDirectory(), std::nullopt, QString(), true);
    if (!globalSlot())
        globalSlot() = store;
    else if (globalSlot() != store)
        store->close();
}

QCoro::Task<StorePtr> ObjectBoxService::getObjectBoxInstance(std::optional<QString> appId) {
    QString id;
    if (appId) {
        id = *appId;
    } else {
        const auto context = co_await AppDatabase().getSelectedApplicationContext();
        if (!context)
            co_return StorePtr();
        id = context->id.value_or(QString());
    }
    if (StorePtr store = lookup(id))
        co_return store;
    LogHelper::writeInLog(QStringLiteral("ObjectBox store instance not found for application ") + id + QLatin1Char('.'),
                          LogLevel::error);
    co_return StorePtr();
}

QCoro::Task<StorePtr> ObjectBoxService::getGlobalObjectBoxInstance() {
    if (!globalSlot())
        co_await openGlobalObjectBoxStore();
    co_return StorePtr(globalSlot());   // a copy: co_return moves from what it is given
}

QCoro::Task<void> ObjectBoxService::drainAndClose(QString name, StorePtr store) {
    objectdb::Store* raw = store.get();
    try {
        co_await QtConcurrent::run([raw] { raw->awaitQueueCompletion(); });
    } catch (const std::exception& e) {
        LogHelper::writeInLog(QStringLiteral("closeAll: awaitQueueCompletion failed for ") + name + QStringLiteral(": ") +
                              QString::fromUtf8(e.what()));
    }
    try {
        store->close();
    } catch (const std::exception& e) {
        LogHelper::writeInLog(QStringLiteral("closeAll: close failed for ") + name + QStringLiteral(": ") +
                              QString::fromUtf8(e.what()));
    }
}

// Every data-source store first, the global store last.
QCoro::Task<void> ObjectBoxService::closeAll() {
    const auto stores = registry();
    for (const auto& [name, store] : stores)
        co_await drainAndClose(name, store);
    registry().clear();
    if (StorePtr global = globalSlot()) {
        co_await drainAndClose(QStringLiteral("_globalStore"), global);
        globalSlot().reset();
    }
}

void ObjectBoxService::clearStoreContentsTx(objectdb::Store& store) {
    for (int entityId : kClearedEntities)
        store.removeAll(entityId);
}

QCoro::Task<void> ObjectBoxService::recreateStore(const QString& name, StorePtr store) {
    const QString path = store->directoryPath();
    // Temporaries that own a store are kept out of co_await expressions: the compiler
    // destroys such temporaries twice inside try blocks of a coroutine.
    objectdb::Store* raw = store.get();
    try {
        co_await QtConcurrent::run([raw] { raw->awaitQueueCompletion(); });
    } catch (...) {
    }
    store->close();
    QDir dir(path);
    if (dir.exists() && !dir.removeRecursively()) {
        const QString line = QStringLiteral("Failed to delete ObjectBox directory ") + path +
                             QStringLiteral(": not every file could be removed");
        LogHelper::writeInLog(line, LogLevel::error);
        qCCritical(lcObjectBox).noquote() << line;
    }
    try {
        StorePtr reopened = co_await openStore(path, sizeLimitKb());
        reopened->setValueCodec(ProtectedValueCodec::shared());
        putOrReplace(name, reopened);
    } catch (...) {
        // A closed store must not stay registered: lookups then give null, which every
        // caller treats as an absent cache.
        const int i = indexOf(name);
        if (i >= 0 && registry()[i].second == store)
            registry().removeAt(i);
        throw;
    }
}

QCoro::Task<void> ObjectBoxService::cleanObjectBoxDatabase() {
    const auto stores = registry();
    for (const auto& [name, store] : stores) {
        co_await store->runInTransactionAsync(objectdb::TxMode::Write, &ObjectBoxService::clearStoreContentsTx);
        co_await recreateStore(name, store);
    }
    showToast({QStringLiteral("TheOfflineCacheWasSuccessfullyCleared"), false, 3});
}

QCoro::Task<void> ObjectBoxService::clearOfflineCacheForApp(const QString& appId) {
    StorePtr store = lookup(appId);
    if (!store)
        co_return;
    co_await store->runInTransactionAsync(objectdb::TxMode::Write, &ObjectBoxService::clearStoreContentsTx);
    co_await recreateStore(appId, store);
    showToast({QStringLiteral("TheOfflineCacheWasSuccessfullyCleared"), false, 3});
}

// ---------------------------------------------------------------- store-full recovery

bool ObjectBoxService::isDbFullException(const std::exception_ptr& error) {
    if (!error)
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const objectdb::DbFullException&) {
        return true;
    } catch (const objectdb::StorageException& e) {
        if (e.errorCode() == objectdb::DbFullException::kErrorCode)
            return true;
    } catch (...) {
    }
    const QString text = describeError(error);
    return text.contains(QLatin1String("DbFull")) || text.contains(QLatin1String("10101"));
}

QCoro::Task<void> ObjectBoxService::putWithDbFullRecovery(StorePtr store, std::function<QCoro::Task<void>()> write) {
    std::exception_ptr error;
    try {
        co_await write();
        co_return;
    } catch (...) {
        error = std::current_exception();
    }
    if (!isDbFullException(error)) {
        LogHelper::writeInLog(QStringLiteral("ObjectBox write error: ") + describeError(error), LogLevel::error);
        qCCritical(lcObjectBox).noquote() << describeError(error);
        std::rethrow_exception(error);
    }
    LogHelper::writeInLog(QStringLiteral("DbFull detected, cleaning expired entries and retrying: ") + describeError(error),
                          LogLevel::error);
    co_await cleanExpiredEntries(store);
    std::exception_ptr retryError;
    try {
        co_await write();
        co_return;
    } catch (...) {
        retryError = std::current_exception();
    }
    LogHelper::writeInLog(QStringLiteral("Write failed after DbFull cleanup: ") + describeError(retryError), LogLevel::error);
    qCCritical(lcObjectBox).noquote() << describeError(retryError);
    showToast({QStringLiteral("DeviceStorageIsFull"), true, 5});
}

QCoro::Task<void> ObjectBoxService::cleanExpiredEntries(StorePtr store) {
    const qint64 cutoff = Clock::instance().nowMs() - kDbFullCleanupDays * 24 * 3600 * 1000;
    const QList<objectdb::Object> expired =
        store->query(OBEntry_::kEntityId, OBEntry_::offlineCreationDate.lessThan(cutoff)).find();
    if (!expired.isEmpty())
        removeEntries(*store, expired);
    co_return;
}

int ObjectBoxService::removeEntries(objectdb::Store& store, const QList<objectdb::Object>& entries,
                                    bool insideTransaction) {
    if (entries.isEmpty())
        return 0;
    if (insideTransaction)
        removeEntriesAndDependentsInTx(store, entries);
    else
        store.runInTransaction(objectdb::TxMode::Write, [&] { removeEntriesAndDependentsInTx(store, entries); });
    return int(entries.size());
}

void ObjectBoxService::removeEntriesAndDependentsInTx(objectdb::Store& store, const QList<objectdb::Object>& entries) {
    IdSet entryIds, audits, metadata, permissions, temporary, lists, assignments, roles, values;
    for (const objectdb::Object& entry : entries) {
        entryIds.add(entry.id());
        audits.add(entry.targetId(OBEntry_::audit.propertyId));
        metadata.add(entry.targetId(OBEntry_::metadata.propertyId));
        permissions.add(entry.targetId(OBEntry_::aggregatedUserPermissions.propertyId));
        temporary.add(entry.targetId(OBEntry_::aggregatedUserTemporaryPermissions.propertyId));
    }
    for (const objectdb::Object& meta : store.getMany(OBEntryMetaData_::kEntityId, metadata.ids))
        lists.add(meta.targetId(OBEntryMetaData_::permissions.propertyId));
    for (objectdb::Object& list : store.getMany(OBEntryPermissions_::kEntityId, lists.ids)) {
        for (const char* name : {OBEntryPermissions_::users, OBEntryPermissions_::groups}) {
            for (const auto& assignment : list.related(QString::fromLatin1(name))) {
                assignments.add(assignment->id());
                roles.add(assignment->targetId(OBEntryPermissionAssignment_::permissionRole.propertyId));
            }
        }
    }
    const objectdb::EntityDef& grants = store.entity(OBEntryTemporaryPermission_::kEntityId);
    for (const objectdb::Object& grant : store.getMany(OBEntryTemporaryPermission_::kEntityId, temporary.ids))
        for (const objectdb::PropertyDef& p : grants.properties)
            if (p.type == objectdb::PropertyType::Relation)
                values.add(grant.targetId(p.id));

    const QPair<int, const IdSet*> removals[] = {
        {OBEntry_::kEntityId, &entryIds},
        {OBEntryPermissionAssignment_::kEntityId, &assignments},
        {OBEntryPermissionRole_::kEntityId, &roles},
        {OBEntryPermissions_::kEntityId, &lists},
        {OBEntryMetaData_::kEntityId, &metadata},
        {OBEntryPermission_::kEntityId, &permissions},
        {OBEntryTemporaryPermission_::kEntityId, &temporary},
        {OBExpireBool_::kEntityId, &values},
        {OBAudit_::kEntityId, &audits},
    };
    for (const auto& [entityId, ids] : removals)
        if (!ids->ids.isEmpty())
            store.removeMany(entityId, ids->ids);
}

QCoro::Task<void> ObjectBoxService::expireAllEntries() {
    const auto stores = registry();
    for (const auto& [name, store] : stores) {
        QList<objectdb::Object> entries = store->getAll(OBEntry_::kEntityId);
        for (objectdb::Object& entry : entries)
            entry.setDateMs(OBEntry_::offlineCreationDate.propertyId, 0);
        store->putMany(entries);
        QList<objectdb::Object> collections = store->getAll(OBPartialConnectionModelCollection_::kEntityId);
        for (objectdb::Object& collection : collections)
            collection.setDateMs(OBPartialConnectionModelCollection_::offlineCreationDate.propertyId, 0);
        store->putMany(collections);
    }
    showToast({QStringLiteral("Offline cache successfully expired!"), false, 3});
    co_return;
}

int ObjectBoxService::offlineExpirationDays(std::optional<qint64> configuredDays) {
    if (!configuredDays)
        return 7;
    if (*configuredDays == 0)
        return 365;
    return int(*configuredDays);
}

// ---------------------------------------------------------------- wiring

void ObjectBoxService::setToastSink(std::function<void(const StoreToast&)> sink) { toastSink() = std::move(sink); }

void ObjectBoxService::showToast(const StoreToast& toast) {
    if (toastSink())
        toastSink()(toast);
}

void ObjectBoxService::setStoreSizeLimitKb(qint64 kb) { sizeLimitKb() = kb > 0 ? kb : kMaxDbSizeInKb; }

qint64 ObjectBoxService::storeSizeLimitKb() { return sizeLimitKb(); }

QStringList ObjectBoxService::registeredStoreNames() {
    QStringList names;
    for (const auto& entry : registry())
        names << entry.first;
    return names;
}

ObjectBoxService::StorePtr ObjectBoxService::globalStore() { return globalSlot(); }
