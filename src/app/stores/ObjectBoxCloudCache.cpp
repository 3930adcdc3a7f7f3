// The cached data of a data source in its object store: entries of both back ends, the
// cloud vaults, the signed-in cloud user and the cloud system settings.

#include "stores/ObjectBoxService.h"

#include "core/AppExceptions.h"
#include "core/Clock.h"
#include "core/DialogHelper.h"
#include "core/LogHelper.h"
#include "core/SecureValueStore.h"
#include "crypto/CryptoUtils.h"
#include "stores/AppDatabase.h"
#include "stores/CloudEntityMapper.h"
#include "stores/ObjectBoxEntities.h"
#include "stores/ObjectBoxHost.h"
#include "stores/ObjectBoxModel.h"
#include "stores/OstrelAccountMapper.h"

#include <QCoroFuture>

using objectdb::Object;
using objectdb::TxMode;
using StorePtr = ObjectBoxService::StorePtr;

namespace {

const QString kOstrelKey = QStringLiteral("ostrelKey");
constexpr qint64 kDayMs = 24LL * 3600 * 1000;

// Stands in while no host is registered: online, a cloud data source, nobody signed in.
class NoHost : public ObjectBoxHost {
public:
    bool isOffline() const override { return false; }
    bool isOstrel() const override { return false; }
    std::optional<models::User> currentCloudUser() const override { return std::nullopt; }
    std::optional<qint64> currentServerUserOfflineMode() const override { return std::nullopt; }
    void markHeldVaultOfflineLoaded(bool, const QString&) override {}
    void syncNavigationVault(bool, const QString&, bool) override {}
};

ObjectBoxHost*& hostSlot()
{
    static ObjectBoxHost* host = nullptr;
    return host;
}

ObjectBoxHost& host()
{
    static NoHost none;
    return hostSlot() ? *hostSlot() : none;
}

std::optional<QString> appIdOf(const std::optional<BusinessApplication>& business,
                               const std::optional<OstrelApplication>& ostrel)
{
    if (business)
        return business->id.value_or(QString());
    if (ostrel)
        return ostrel->id.value_or(QString());
    return std::nullopt;
}

bool isServer(const std::optional<BusinessApplication>& business, const std::optional<OstrelApplication>& ostrel)
{
    if (ostrel)
        return true;
    if (business)
        return false;
    return host().isOstrel();
}

DateTime nowLocal()
{
    return DateTime::fromQDateTime(Clock::instance().nowLocal());
}

// An entry without a cache time counts as cached at the epoch.
qint64 cachedAtMs(const Object& entry)
{
    return entry.dateMs(OBEntry_::offlineCreationDate).value_or(0);
}

objectdb::Condition cachedBefore(qint64 cutoffMs)
{
    return OBEntry_::offlineCreationDate.lessThan(cutoffMs) || OBEntry_::offlineCreationDate.isNull();
}

// The offline period configured for the data source: the cloud's offline settings or the
// server's data-source settings. `found` tells whether a settings record is cached at all.
struct Period {
    bool found = false;
    std::optional<qint64> days;
};

QCoro::Task<Period> offlinePeriod(StorePtr store, std::optional<QString> appId, bool server)
{
    Period period;
    if (server) {
        QList<Object> rows = store->getAll(OBDataSourceSettings_::kEntityId);
        if (!rows.isEmpty()) {
            period.found = true;
            period.days = OstrelAccountMapper::dataSourceSettingsFromOB(rows.first()).offlineModeExpiration();
        }
        co_return period;
    }
    const std::optional<models::SystemSettings> settings = co_await ObjectBoxService::getSystemSettings(appId);
    if (settings) {
        period.found = true;
        if (const models::OfflineSettings* offline = settings->offlineSettings())
            period.days = offline->expirationDays();
    }
    co_return period;
}

// Sets the offline mark of the stored vault row with that id (cloud or server).
bool setStoredVaultOfflineMark(objectdb::Store& store, const QString& vaultId, bool server, bool loaded)
{
    const int entityId = server ? OBOstrelVault_::kEntityId : OBVault_::kEntityId;
    const objectdb::Property idProperty = server ? OBOstrelVault_::vaultId : OBVault_::vaultId;
    const objectdb::Property flag = server ? OBOstrelVault_::offlineEntriesLoaded : OBVault_::offlineEntriesLoaded;
    std::optional<Object> row = store.query(entityId, idProperty.equals(vaultId)).findFirst();
    if (!row)
        return false;
    row->setBoolean(flag.propertyId, loaded);
    store.put(*row);
    return true;
}

void logLine(const QString& line)
{
    LogHelper::writeInLog(line, LogLevel::error);
}

} // namespace

void ObjectBoxService::setHost(ObjectBoxHost* host)
{
    hostSlot() = host;
}

ObjectBoxHost* ObjectBoxService::currentHost()
{
    return hostSlot();
}

QCoro::Task<std::optional<QString>> ObjectBoxService::getLocalKey()
{
    std::optional<QString> key;
    try {
        std::unique_ptr<SecureValueStore> storage = SecureValueStore::create();
        key = co_await storage->read(kOstrelKey);
    } catch (const std::exception& e) {
        logLine(QStringLiteral("The local key cannot be read: ") + QString::fromUtf8(e.what()));
        key.reset();
    }
    if (key && key->isEmpty())
        key.reset();
    co_return key;
}

// ---------------------------------------------------------------- entry writes

QCoro::Task<void> ObjectBoxService::putEntries(std::optional<QString> vaultId,
                                               QList<std::optional<models::Entry>>& entries,
                                               std::optional<BusinessApplication> business,
                                               std::optional<OstrelApplication> ostrel)
{
    if (host().isOffline())
        co_return;
    const StorePtr store = co_await getObjectBoxInstance(appIdOf(business, ostrel));
    if (!store)
        co_return;
    const bool server = isServer(business, ostrel);
    std::optional<QString> key;
    if (server) {
        key = co_await getLocalKey();
        // Server data is never cached in clear.
        if (!key) {
            logLine(QStringLiteral("No local key: the server entries of the vault are not kept offline."));
            co_return;
        }
    }
    const QString vault = vaultId.value_or(QString());
    const DateTime now = nowLocal();
    bool anyEntry = false;
    for (std::optional<models::Entry>& entry : entries) {
        if (!entry)
            continue;
        anyEntry = true;
        entry->setVaultId(vaultId);
        entry->setOfflineCreationDate(now);
        if (server) {
            const CryptoValue plain(entry->data().value_or(QString()).toUtf8());
            const CryptoValue keyValue(*key);
            const std::optional<QString> cipher = co_await CryptoUtils::encryptData(plain, keyValue);
            if (!cipher) {
                logLine(QStringLiteral("Server entries could not be encrypted; nothing was kept offline."));
                co_return;
            }
            entry->setData(*cipher);
        }
    }
    // Converted once before writing, so that an entry that cannot be stored leaves the
    // vault's cache as it was.
    const auto model = getObjectBoxModel();
    QList<models::Entry> toStore;
    for (const std::optional<models::Entry>& entry : entries)
        if (entry) {
            CloudEntityMapper::from(*model, *entry);
            toStore.append(*entry);
        }
    objectdb::Store* raw = store.get();
    std::function<QCoro::Task<void>()> write = [raw, model, vault, toStore]() -> QCoro::Task<void> {
        raw->runInTransaction(TxMode::Write, [&] {
            removeEntriesForVault(*raw, vault);
            for (const models::Entry& entry : toStore) {
                cloudmap::Graph graph = CloudEntityMapper::from(*model, entry);
                cloudmap::put(*raw, graph);
            }
        });
        co_return;
    };
    co_await putWithDbFullRecovery(store, write);
    if (!anyEntry)
        co_return;
    setStoredVaultOfflineMark(*store, vault, server, true);
    host().markHeldVaultOfflineLoaded(server, vault);
}

QCoro::Task<void> ObjectBoxService::putEntry(std::optional<QString> vaultId, models::Entry& entry)
{
    const StorePtr store = co_await getObjectBoxInstance();
    if (!store)
        co_return;
    const bool server = host().isOstrel();
    if (server) {
        const std::optional<qint64> mode = host().currentServerUserOfflineMode();
        if (!mode || *mode == 0)
            co_return;
    } else {
        const std::optional<models::User> user = host().currentCloudUser();
        if (!user || !user->canAccessOffline().value_or(false))
            co_return;
    }
    std::optional<QString> key;
    if (server) {
        key = co_await getLocalKey();
        if (!key) {
            logLine(QStringLiteral("No local key: the server entry is not kept offline."));
            co_return;
        }
    }
    entry.setVaultId(vaultId);
    entry.setOfflineCreationDate(nowLocal());
    if (server) {
        const CryptoValue plain(entry.data().value_or(QString()).toUtf8());
        const CryptoValue keyValue(*key);
        const std::optional<QString> cipher = co_await CryptoUtils::encryptData(plain, keyValue);
        if (!cipher) {
            logLine(QStringLiteral("A server entry could not be encrypted; it was not kept offline."));
            co_return;
        }
        entry.setData(*cipher);
    }
    const auto model = getObjectBoxModel();
    CloudEntityMapper::from(*model, entry);   // fails here, before anything is removed
    const QString entryId = entry.id().value_or(QString());
    const std::optional<QString> inVault = vaultId && !vaultId->isEmpty() ? vaultId : std::nullopt;
    // The old copy goes in the same transaction as the new one is written, so that a
    // failed or full write keeps the cached copy readable.
    objectdb::Store* raw = store.get();
    const models::Entry copy = entry;
    std::function<QCoro::Task<void>()> write = [raw, model, entryId, inVault, copy]() -> QCoro::Task<void> {
        raw->runInTransaction(TxMode::Write, [&] {
            if (!entryId.isEmpty())
                removeEntriesByEntryIds(*raw, {entryId}, inVault);
            cloudmap::Graph graph = CloudEntityMapper::from(*model, copy);
            cloudmap::put(*raw, graph);
        });
        co_return;
    };
    co_await putWithDbFullRecovery(store, write);
}

int ObjectBoxService::removeEntriesByEntryIds(objectdb::Store& store, const QStringList& entryIds,
                                              std::optional<QString> vaultId)
{
    QStringList ids;
    for (const QString& id : entryIds)
        if (!id.isEmpty() && !ids.contains(id))
            ids.append(id);
    if (ids.isEmpty())
        return 0;
    objectdb::Condition condition = OBEntry_::entryId.oneOf(ids);
    if (vaultId && !vaultId->isEmpty())
        condition = condition && OBEntry_::vaultId.equals(*vaultId);
    return removeEntries(store, store.query(OBEntry_::kEntityId, condition).find());
}

int ObjectBoxService::removeEntriesForVault(objectdb::Store& store, const QString& vaultId)
{
    if (vaultId.isEmpty())
        return 0;
    return removeEntries(store, store.query(OBEntry_::kEntityId, OBEntry_::vaultId.equals(vaultId)).find(), true);
}

// ---------------------------------------------------------------- read-time expiry

QCoro::Task<void> ObjectBoxService::afterVaultExpiry(StorePtr store, QString vaultId, bool server, bool wasOffline)
{
    if (setStoredVaultOfflineMark(*store, vaultId, server, false))
        host().syncNavigationVault(server, vaultId, false);
    if (wasOffline) {
        AtelionDialogOptions options;
        options.title = QStringLiteral("lblWarning");
        options.content = QStringLiteral("NotiticationExpiredOffline");
        co_await DialogHelper::showAtelionDialog(nullptr, options);
    }
}

QCoro::Task<std::optional<QList<Object>>> ObjectBoxService::expireEntries(StorePtr store, std::optional<QString> vaultId,
                                                                           int periodDays, bool server, bool wasOffline)
{
    const qint64 cutoff = Clock::instance().nowMs() - qint64(periodDays) * kDayMs;
    int removed = 0;
    bool failed = false;
    try {
        objectdb::Condition condition = cachedBefore(cutoff);
        if (vaultId)
            condition = OBEntry_::vaultId.equals(*vaultId) && condition;
        removed = removeEntries(*store, store->query(OBEntry_::kEntityId, condition).find());
    } catch (const std::exception& e) {
        logLine(QStringLiteral("Offline expiry query failed, filtering in memory: ") + QString::fromUtf8(e.what()));
        failed = true;
    }
    if (!failed) {
        if (removed > 0) {
            if (vaultId) {
                co_await afterVaultExpiry(store, *vaultId, server, wasOffline);
            } else if (wasOffline) {
                AtelionDialogOptions options;
                options.title = QStringLiteral("lblWarning");
                options.content = QStringLiteral("NotiticationExpiredOffline");
                co_await DialogHelper::showAtelionDialog(nullptr, options);
            }
        }
        co_return std::nullopt;
    }
    // The fallback: the same test on every entry in memory; its failures reach the reader.
    const QList<Object> all = vaultId ? store->query(OBEntry_::kEntityId, OBEntry_::vaultId.equals(*vaultId)).find()
                                      : store->getAll(OBEntry_::kEntityId);
    QList<Object> expired, kept;
    for (const Object& entry : all)
        (cachedAtMs(entry) < cutoff ? expired : kept).append(entry);
    if (!expired.isEmpty()) {
        removeEntries(*store, expired);
        if (vaultId) {
            co_await afterVaultExpiry(store, *vaultId, server, wasOffline);
        } else if (wasOffline) {
            AtelionDialogOptions options;
            options.title = QStringLiteral("lblWarning");
            options.content = QStringLiteral("NotiticationExpiredOffline");
            co_await DialogHelper::showAtelionDialog(nullptr, options);
        }
    }
    co_return kept;
}

namespace {

// Server entries come back with their data decrypted; a failure leaves `failedData`.
QCoro::Task<QList<models::Entry>> convertEntries(QList<Object> rows, bool server, std::optional<QString> failedData)
{
    QList<models::Entry> entries;
    for (Object& row : rows)
        entries.append(CloudEntityMapper::entryFromOB(row));
    if (!server)
        co_return entries;
    const std::optional<QString> key = co_await ObjectBoxService::getLocalKey();
    for (models::Entry& entry : entries) {
        std::optional<QString> plain;
        if (key && entry.data()) {
            const CryptoValue cipher(*entry.data());
            const CryptoValue keyValue(*key);
            plain = co_await CryptoUtils::decryptData(cipher, keyValue);
        }
        if (!plain)
            LogHelper::writeInLog(QStringLiteral("A cached server entry could not be decrypted."), LogLevel::error);
        entry.setData(plain ? plain : failedData);
    }
    co_return entries;
}

} // namespace

// ---------------------------------------------------------------- entry reads

QCoro::Task<QList<models::Entry>> ObjectBoxService::getEntriesFromVaultId(QString vaultId,
                                                                         std::optional<BusinessApplication> business,
                                                                         std::optional<OstrelApplication> ostrel)
{
    const bool wasOffline = host().isOffline();
    const std::optional<QString> appId = appIdOf(business, ostrel);
    const StorePtr store = co_await getObjectBoxInstance(appId);
    if (!store)
        co_return QList<models::Entry>();
    const bool server = isServer(business, ostrel);
    const Period period = co_await offlinePeriod(store, appId, server);
    const int days = offlineExpirationDays(period.days);
    std::optional<QList<Object>> rows = co_await expireEntries(store, vaultId, days, server, wasOffline);
    bool readFailed = false;
    if (!rows) {
        try {
            rows = store->query(OBEntry_::kEntityId, OBEntry_::vaultId.equals(vaultId)).find();
        } catch (const std::exception& e) {
            logLine(QStringLiteral("Reading the cached vault failed, filtering in memory: ") + QString::fromUtf8(e.what()));
            readFailed = true;
        }
    }
    if (readFailed) {
        // The same test in memory over the whole box; its failures reach the caller.
        const qint64 cutoff = Clock::instance().nowMs() - qint64(days) * kDayMs;
        QList<Object> expired, kept;
        for (const Object& entry : store->getAll(OBEntry_::kEntityId))
            if (entry.string(OBEntry_::vaultId) == vaultId)
                (cachedAtMs(entry) < cutoff ? expired : kept).append(entry);
        if (!expired.isEmpty()) {
            removeEntries(*store, expired);
            co_await afterVaultExpiry(store, vaultId, server, wasOffline);
        }
        rows = kept;
    }
    co_return co_await convertEntries(*rows, server, std::nullopt);
}

QCoro::Task<std::optional<models::Entry>> ObjectBoxService::getEntryFromId(std::optional<QString> entryId,
                                                                          std::optional<QString> appId)
{
    const StorePtr store = co_await getObjectBoxInstance(appId);
    if (!store)
        co_return std::nullopt;
    std::optional<Object> row =
        store->query(OBEntry_::kEntityId, OBEntry_::entryId.equals(entryId.value_or(QString()))).findFirst();
    if (!row)
        co_return std::nullopt;
    const QList<Object> rows{*row};
    const QList<models::Entry> converted = co_await convertEntries(rows, host().isOstrel(), QString());
    co_return converted.first();
}

QCoro::Task<std::optional<QList<models::Entry>>> ObjectBoxService::getAllEntries()
{
    const StorePtr store = co_await getObjectBoxInstance();
    if (!store)
        co_return std::nullopt;
    const bool wasOffline = host().isOffline();
    const bool server = host().isOstrel();
    QList<Object> rows = store->getAll(OBEntry_::kEntityId);
    const Period period = co_await offlinePeriod(store, std::nullopt, server);
    if (period.found) {
        std::optional<QList<Object>> kept =
            co_await expireEntries(store, std::nullopt, offlineExpirationDays(period.days), server, wasOffline);
        rows = kept ? *kept : store->getAll(OBEntry_::kEntityId);
    }
    co_return co_await convertEntries(rows, server, std::nullopt);
}

// ---------------------------------------------------------------- entry deletes

QCoro::Task<bool> ObjectBoxService::deleteEntryById(models::DecryptedEntry entry)
{
    const StorePtr store = co_await getObjectBoxInstance();
    const QString id = entry.id().value_or(QString());
    if (!store || id.isEmpty())
        co_return false;
    co_return removeEntriesByEntryIds(*store, {id}, entry.vaultId()) > 0;
}

QCoro::Task<void> ObjectBoxService::deleteEntriesAndChildren(QString vaultId, QStringList entryIds, QString appId)
{
    const StorePtr store = co_await getObjectBoxInstance(appId);
    if (!store || entryIds.isEmpty())
        co_return;
    store->runInTransaction(TxMode::Write, [&] {
        for (const QString& id : entryIds)
            if (!id.isEmpty())
                deleteEntryAndChildrenInTx(*store, vaultId, id);
    });
}

void ObjectBoxService::deleteEntryAndChildrenInTx(objectdb::Store& store, const QString& vaultId, const QString& entryId)
{
    const QList<Object> found =
        store.query(OBEntry_::kEntityId, OBEntry_::entryId.equals(entryId) && OBEntry_::vaultId.equals(vaultId)).find();
    if (found.isEmpty())
        return;
    QStringList children;
    for (const Object& entry : found) {
        const QString id = entry.string(OBEntry_::entryId);
        const objectdb::Condition childOf =
            OBEntry_::vaultId.equals(vaultId) && OBEntry_::metadata.link(OBEntryMetaData_::parentId.equals(id));
        for (const Object& child : store.query(OBEntry_::kEntityId, childOf).find()) {
            const QString childId = child.string(OBEntry_::entryId);
            if (!childId.isEmpty() && !children.contains(childId))
                children.append(childId);
        }
    }
    removeEntries(store, found, true);
    // Removed entries are not found again, so a loop in the parent ids ends.
    for (const QString& child : children)
        deleteEntryAndChildrenInTx(store, vaultId, child);
}

// ---------------------------------------------------------------- cloud vaults

namespace {

// Puts the root's graph in place of the stored root with the same key: the old root goes
// with everything it owned, so that refreshes leave no rows behind.
void replaceRoot(objectdb::Store& store, const cloudmap::Table& table, const objectdb::Property& key, const QString& keyValue,
                 cloudmap::Graph& graph)
{
    store.runInTransaction(TxMode::Write, [&] {
        for (Object& old : store.query(table.entityId, key.equals(keyValue)).find()) {
            cloudmap::removeOwned(store, old, table);
            store.remove(table.entityId, old.id());
        }
        cloudmap::put(store, graph);
    });
}

// Puts one root record (with everything it owns) in place of the stored one of the same
// key, in the store of `appId`, through the full-store recovery.
template <typename Root>
QCoro::Task<void> putReplacingRoot(std::optional<QString> appId, Root root, const cloudmap::Table& table,
                                   const objectdb::Property& key)
{
    const StorePtr store = co_await ObjectBoxService::getObjectBoxInstance(appId);
    if (!store)
        co_return;
    const auto model = getObjectBoxModel();
    objectdb::Store* raw = store.get();
    const QString keyValue = root.id().value_or(QString());
    std::function<QCoro::Task<void>()> write = [raw, model, root, &table, &key, keyValue]() -> QCoro::Task<void> {
        cloudmap::Graph graph = CloudEntityMapper::from(*model, root);
        replaceRoot(*raw, table, key, keyValue, graph);
        co_return;
    };
    co_await ObjectBoxService::putWithDbFullRecovery(store, write);
}

} // namespace

QCoro::Task<void> ObjectBoxService::putVault(models::Vault vault, std::optional<QString> appId)
{
    co_await putReplacingRoot(appId, std::move(vault), cloudmap::vault(), OBVault_::vaultId);
}

namespace {

// The vault list as the list write stores it: no visibility, content type, offline
// permission or viewing date; aggregated permissions only when the service sent them.
void putListedVault(objectdb::Store& store, const objectdb::ModelDef& model, const models::Vault& source)
{
    models::Vault vault = source;
    vault.setVisibility(std::nullopt);
    vault.setVaultContentType(std::nullopt);
    vault.setIsAllowedOffline(std::nullopt);
    vault.setRecentlyViewedDate(std::nullopt);
    cloudmap::Graph graph = CloudEntityMapper::from(model, vault);
    if (!source.aggregatedUserPermissions())
        graph.root->setTargetId(OBVault_::aggregatedUserPermissions.propertyId, 0);
    cloudmap::put(store, graph);
}

} // namespace

QCoro::Task<void> ObjectBoxService::putBusinessVaults(QList<models::Vault> vaults)
{
    const StorePtr store = co_await getObjectBoxInstance();
    if (!store || vaults.isEmpty())
        co_return;
    const auto model = getObjectBoxModel();
    std::function<QCoro::Task<void>()> write = [store, model, vaults]() -> QCoro::Task<void> {
        // Only the list and the model cross to the worker; a failure comes back as it was
        // raised, so that a full store is recognised.
        auto failure = std::make_shared<std::exception_ptr>();
        QFuture<void> done = store->runInTransactionAsync(TxMode::Write, [model, vaults, failure](objectdb::Store& tx) {
            try {
                for (Object& old : tx.getAll(OBVault_::kEntityId))
                    cloudmap::removeOwned(tx, old, cloudmap::vault());
                tx.removeAll(OBVault_::kEntityId);
                for (const models::Vault& vault : vaults)
                    putListedVault(tx, *model, vault);
            } catch (...) {
                *failure = std::current_exception();
                throw;   // rolls the transaction back
            }
        });
        try {
            co_await done;
        } catch (...) {
        }
        if (*failure)
            std::rethrow_exception(*failure);
    };
    co_await putWithDbFullRecovery(store, write);
}

QCoro::Task<std::optional<models::Vault>> ObjectBoxService::getVault(QString vaultId, std::optional<QString> appId)
{
    const StorePtr store = co_await getObjectBoxInstance(appId);
    if (!store)
        co_return std::nullopt;
    std::optional<Object> row = store->query(OBVault_::kEntityId, OBVault_::vaultId.equals(vaultId)).findFirst();
    if (!row)
        co_return std::nullopt;
    co_return CloudEntityMapper::vaultFromOB(*row);
}

QCoro::Task<QList<models::Vault>> ObjectBoxService::getAllVaults(std::optional<QString> appId)
{
    QList<models::Vault> vaults;
    const StorePtr store = co_await getObjectBoxInstance(appId);
    if (!store)
        co_return vaults;
    store->runInTransaction(TxMode::Read, [&] {
        for (Object& row : store->getAll(OBVault_::kEntityId))
            vaults.append(CloudEntityMapper::vaultFromOB(row));
    });
    co_return vaults;
}

QCoro::Task<std::optional<QList<models::Vault>>> ObjectBoxService::getBusinessVaultsForApp(QString appId)
{
    const StorePtr store = co_await getObjectBoxInstance(appId);
    if (!store)
        co_return std::nullopt;
    QList<models::Vault> vaults;
    store->runInTransaction(TxMode::Read, [&] {
        for (Object& row : store->getAll(OBVault_::kEntityId))
            vaults.append(CloudEntityMapper::vaultFromOB(row));
    });
    co_return vaults;
}

QCoro::Task<int> ObjectBoxService::countVaultsForApp(QString appId, bool server)
{
    const StorePtr store = co_await getObjectBoxInstance(appId);
    if (!store)
        co_return 0;
    co_return int(store->count(server ? OBOstrelVault_::kEntityId : OBVault_::kEntityId));
}

QCoro::Task<int> ObjectBoxService::getOfflineVaultsCount()
{
    const StorePtr store = co_await getObjectBoxInstance();
    if (!store)
        co_return 0;
    if (host().isOstrel())
        co_return int(store->query(OBOstrelVault_::kEntityId, OBOstrelVault_::offlineEntriesLoaded.equals(true)).count());
    co_return int(store->query(OBVault_::kEntityId, OBVault_::offlineEntriesLoaded.equals(true)).count());
}

// ---------------------------------------------------------------- server vaults

namespace {

// A new OBOstrelVault object, or a new object of any entity, for the model of the stores.
std::shared_ptr<Object> newObject(const objectdb::ModelDef& model, int entityId)
{
    const objectdb::EntityDef* entity = model.entity(entityId);
    if (!entity)
        throw std::logic_error("the object model has no entity " + std::to_string(entityId));
    return std::make_shared<Object>(*entity);
}

// Removes the stored server vault rows with that id and the repository settings they own.
void removeServerVaultRows(objectdb::Store& store, const QString& vaultId)
{
    for (const Object& old : store.query(OBOstrelVault_::kEntityId, OBOstrelVault_::vaultId.equals(vaultId)).find()) {
        if (const qint64 settings = old.targetId(OBOstrelVault_::repositorySettings.propertyId))
            store.remove(OBRepositorySettings_::kEntityId, settings);
        store.remove(OBOstrelVault_::kEntityId, old.id());
    }
}

} // namespace

QCoro::Task<void> ObjectBoxService::putVault(models::OstrelVault vault, std::optional<QString> appId,
                                             bool updateMasterPassword)
{
    const StorePtr store = co_await getObjectBoxInstance(appId);
    if (!store)
        co_return;
    const auto model = getObjectBoxModel();
    objectdb::Store* raw = store.get();
    std::function<QCoro::Task<void>()> write = [raw, model, vault, updateMasterPassword]() -> QCoro::Task<void> {
        const QString vaultId = vault.id().value_or(QString());
        std::shared_ptr<Object> row = newObject(*model, OBOstrelVault_::kEntityId);
        OstrelAccountMapper::vaultToOB(vault, *row, OstrelAccountMapper::VaultForm::Single);
        std::shared_ptr<Object> settings = newObject(*model, OBRepositorySettings_::kEntityId);
        OstrelAccountMapper::repositorySettingsToOB(vault.repositorySettings(), *settings);
        row->setTarget(OBOstrelVault_::repositorySettings.propertyId, settings);
        raw->runInTransaction(TxMode::Write, [&] {
            if (!updateMasterPassword) {
                // The master password is cached by its own write; a refresh keeps it.
                const std::optional<Object> stored =
                    raw->query(OBOstrelVault_::kEntityId, OBOstrelVault_::vaultId.equals(vaultId)).findFirst();
                row->setString(OBOstrelVault_::masterPassword.propertyId,
                               stored ? stored->optionalString(OBOstrelVault_::masterPassword.propertyId) : std::nullopt);
            }
            removeServerVaultRows(*raw, vaultId);
            raw->put(*row);
        });
        co_return;
    };
    co_await putWithDbFullRecovery(store, write);
}

QCoro::Task<void> ObjectBoxService::putOstrelVaults(QList<models::OstrelVault> vaults, std::optional<QString> appId)
{
    const StorePtr store = co_await getObjectBoxInstance(appId);
    if (!store)
        co_return;
    const auto model = getObjectBoxModel();

    QStringList ids;
    for (const models::OstrelVault& vault : vaults)
        ids.append(vault.id().value_or(QString()));
    QHash<QString, std::optional<QString>> storedPasswords;
    store->runInTransaction(TxMode::Read, [&] {
        for (const Object& row : store->getAll(OBOstrelVault_::kEntityId)) {
            const QString id = row.string(OBOstrelVault_::vaultId);
            if (ids.contains(id))
                storedPasswords.insert(id, row.optionalString(OBOstrelVault_::masterPassword.propertyId));
        }
    });

    // The settings rows are written first, each on its own; a failure there reaches the
    // caller before any vault row changes.
    QList<std::shared_ptr<Object>> rows;
    for (const models::OstrelVault& vault : vaults) {
        Object settings(*model->entity(OBRepositorySettings_::kEntityId));
        OstrelAccountMapper::repositorySettingsToOB(vault.repositorySettings(), settings);
        const qint64 settingsId = store->put(settings);
        std::shared_ptr<Object> row = newObject(*model, OBOstrelVault_::kEntityId);
        OstrelAccountMapper::vaultToOB(vault, *row, OstrelAccountMapper::VaultForm::Listed);
        row->setTargetId(OBOstrelVault_::repositorySettings.propertyId, settingsId);
        const QString id = vault.id().value_or(QString());
        if (storedPasswords.contains(id))
            row->setString(OBOstrelVault_::masterPassword.propertyId, storedPasswords.value(id));
        rows.append(row);
    }

    objectdb::Store* raw = store.get();
    std::function<QCoro::Task<void>()> write = [raw, rows, ids]() mutable -> QCoro::Task<void> {
        raw->runInTransaction(TxMode::Write, [&] {
            for (const QString& id : ids)
                removeServerVaultRows(*raw, id);
            for (const std::shared_ptr<Object>& row : rows)
                row->setId(0);
            raw->putMany(rows);
        });
        co_return;
    };
    co_await putWithDbFullRecovery(store, write);
}

QCoro::Task<std::optional<models::OstrelVault>> ObjectBoxService::getOstrelVault(QString vaultId,
                                                                                std::optional<QString> appId)
{
    const StorePtr store = co_await getObjectBoxInstance(appId);
    if (!store)
        co_return std::nullopt;
    std::optional<Object> row =
        store->query(OBOstrelVault_::kEntityId, OBOstrelVault_::vaultId.equals(vaultId)).findFirst();
    if (!row)
        co_return std::nullopt;
    co_return OstrelAccountMapper::vaultFromOB(*row);
}

QCoro::Task<std::optional<ObjectBoxService::AnyVault>> ObjectBoxService::getVault(QString vaultId,
                                                                                 std::optional<QString> appId,
                                                                                 std::optional<bool> iOstrel)
{
    if (iOstrel.value_or(host().isOstrel())) {
        std::optional<models::OstrelVault> vault = co_await getOstrelVault(vaultId, appId);
        if (!vault)
            co_return std::nullopt;
        co_return AnyVault(std::move(*vault));
    }
    std::optional<models::Vault> vault = co_await getVault(vaultId, appId);
    if (!vault)
        co_return std::nullopt;
    co_return AnyVault(std::move(*vault));
}

QCoro::Task<QList<models::OstrelVault>> ObjectBoxService::getAllOstrelVaults(std::optional<QString> appId)
{
    QList<models::OstrelVault> vaults;
    const StorePtr store = co_await getObjectBoxInstance(appId);
    if (!store)
        co_return vaults;
    store->runInTransaction(TxMode::Read, [&] {
        for (Object& row : store->getAll(OBOstrelVault_::kEntityId))
            vaults.append(OstrelAccountMapper::vaultFromOB(row));
    });
    co_return vaults;
}

QCoro::Task<QList<std::pair<QString, QList<ObjectBoxService::AnyVault>>>> ObjectBoxService::getAllVaultsByApplication()
{
    QList<std::pair<QString, QList<AnyVault>>> result;
    for (const QString& name : registeredStoreNames()) {
        const StorePtr store = co_await getObjectBoxInstance(name);
        if (!store)
            continue;
        QList<AnyVault> vaults;
        store->runInTransaction(TxMode::Read, [&] {
            for (Object& row : store->getAll(OBVault_::kEntityId))
                vaults.append(CloudEntityMapper::vaultFromOB(row));
            for (Object& row : store->getAll(OBOstrelVault_::kEntityId))
                vaults.append(OstrelAccountMapper::vaultFromOB(row));
        });
        result.append({name, std::move(vaults)});
    }
    co_return result;
}

void ObjectBoxService::removeOstrelVaultRecord(objectdb::Store& store, const QString& vaultId)
{
    removeServerVaultRows(store, vaultId);
}

void ObjectBoxService::removePartialConnectionsForVault(objectdb::Store& store, const QString& vaultId)
{
    for (const Object& row : store.query(OBPartialConnectionModelCollection_::kEntityId,
                                         OBPartialConnectionModelCollection_::repositoryId.equals(vaultId))
                                 .find())
        store.remove(OBPartialConnectionModelCollection_::kEntityId, row.id());
    for (const Object& row :
         store.query(OBPartialConnectionModel_::kEntityId, OBPartialConnectionModel_::repositoryId.equals(vaultId)).find())
        store.remove(OBPartialConnectionModel_::kEntityId, row.id());
}

QCoro::Task<bool> ObjectBoxService::removeOstrelVaultAndData(QString vaultId, std::optional<QString> appId)
{
    const StorePtr store = co_await getObjectBoxInstance(appId);
    if (!store || vaultId.isEmpty())
        co_return false;
    objectdb::Store* raw = store.get();
    std::function<QCoro::Task<void>()> write = [raw, vaultId]() -> QCoro::Task<void> {
        raw->runInTransaction(TxMode::Write, [&] {
            removeEntriesForVault(*raw, vaultId);
            removePartialConnectionsForVault(*raw, vaultId);
            removeOstrelVaultRecord(*raw, vaultId);
        });
        co_return;
    };
    co_await putWithDbFullRecovery(store, write);
    co_return true;
}

// ---------------------------------------------------------------- user and settings

QCoro::Task<void> ObjectBoxService::putUser(models::AuthenticatedUser user)
{
    co_await putReplacingRoot(std::nullopt, std::move(user), cloudmap::authenticatedUser(), OBAuthenticatedUser_::userId);
}

QCoro::Task<std::optional<models::AuthenticatedUser>> ObjectBoxService::getUserById(std::optional<QString> userId,
                                                                                   std::optional<QString> applicationId)
{
    if (!userId) {
        const auto context = co_await AppDatabase().getSelectedApplicationContext();
        userId = context ? context->userID.value_or(QString()) : QString();
    }
    const StorePtr store = co_await getObjectBoxInstance(applicationId);
    if (!store)
        co_return std::nullopt;
    std::optional<Object> row =
        store->query(OBAuthenticatedUser_::kEntityId, OBAuthenticatedUser_::userId.equals(*userId)).findFirst();
    if (!row)
        co_return std::nullopt;
    co_return CloudEntityMapper::userFromOB(*row);
}

QCoro::Task<void> ObjectBoxService::putSystemSettings(models::SystemSettings settings, std::optional<QString> appId)
{
    co_await putReplacingRoot(appId, std::move(settings), cloudmap::systemSettings(),
                              OBSystemSettings_::systemSettingsId);
}

QCoro::Task<std::optional<models::SystemSettings>> ObjectBoxService::getSystemSettings(std::optional<QString> appId)
{
    const StorePtr store = co_await getObjectBoxInstance(appId);
    if (!store)
        co_return std::nullopt;
    std::optional<models::SystemSettings> settings;
    store->runInTransaction(TxMode::Read, [&] {
        QList<Object> rows = store->query(OBSystemSettings_::kEntityId).order(OBSystemSettings_::id).limit(1).find();
        if (!rows.isEmpty())
            settings = CloudEntityMapper::systemSettingsFromOB(rows.first());
    });
    co_return settings;
}
