#pragma once

#include "objectdb/Store.h"

#include <QCoroTask>
#include <QList>
#include <QPair>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

// A toast the store layer asks for; the UI registers the code that shows it (translated
// text of `textKey`, success or error colour) through the main navigator, when it has one.
struct StoreToast {
    QString textKey;
    bool isError = false;
    int durationSeconds = 3;
};

// Opens, hands out, empties, recreates and closes the local object stores: one per data
// source ("objectbox_" + its id) and the global one ("objectbox_global"), all in the
// application-support folder. Static members only; everything runs on the main event loop.
class ObjectBoxService {
public:
    using StorePtr = std::shared_ptr<objectdb::Store>;

    // 1.5 GiB for a data source's store; the global store keeps the database's default.
    static constexpr qint64 kMaxDbSizeInKb = 1572864;
    static constexpr qint64 kDbFullCleanupDays = 30;

    ObjectBoxService() = delete;

    // ---- registry and lifecycle
    static QCoro::Task<void> openObjectBoxStore(const QString& storeName);
    static QCoro::Task<void> openGlobalObjectBoxStore();
    // A registered store, or null (logged) when it is not open. Without `appId` the selected
    // data source is asked for; with none selected the result is null and nothing is logged.
    static QCoro::Task<StorePtr> getObjectBoxInstance(std::optional<QString> appId = std::nullopt);
    static QCoro::Task<StorePtr> getGlobalObjectBoxInstance();
    static QCoro::Task<void> closeAll();
    static QCoro::Task<void> cleanObjectBoxDatabase();
    static QCoro::Task<void> clearOfflineCacheForApp(const QString& appId);
    static QCoro::Task<void> recreateStore(const QString& name, StorePtr store);
    // Removes every object of the cached entity types; runs inside the caller's transaction.
    static void clearStoreContentsTx(objectdb::Store& store);

    // ---- store-full recovery and offline expiry
    // Runs a cache write; when the store is full, drops entries cached more than 30 days ago
    // and tries once more. A second failure is logged and shown, and the write is dropped.
    static QCoro::Task<void> putWithDbFullRecovery(StorePtr store, std::function<QCoro::Task<void>()> write);
    static bool isDbFullException(const std::exception_ptr& error);
    static QCoro::Task<void> cleanExpiredEntries(StorePtr store);
    // Removes entries with everything that hangs off them; returns the number given.
    static int removeEntries(objectdb::Store& store, const QList<objectdb::Object>& entries,
                             bool insideTransaction = false);
    static void removeEntriesAndDependentsInTx(objectdb::Store& store, const QList<objectdb::Object>& entries);
    // Marks every cached entry of every data-source store as cached at the epoch.
    static QCoro::Task<void> expireAllEntries();
    // The offline period of a data source: none configured gives 7 days, 0 gives 365.
    static int offlineExpirationDays(std::optional<qint64> configuredDays);

    // ---- wiring and inspection
    static void setToastSink(std::function<void(const StoreToast&)> sink);
    // The cap of data-source stores (tests use a small one).
    static void setStoreSizeLimitKb(qint64 kb);
    static qint64 storeSizeLimitKb();
    static QStringList registeredStoreNames();
    static StorePtr globalStore();
    static QString storeDirectory(const QString& storeName);
    static QString globalStoreDirectory();

private:
    static QCoro::Task<StorePtr> openWithRecovery(const QString& path, std::optional<qint64> sizeKb,
                                                  const QString& storeName, bool global);
    static void showToast(const StoreToast& toast);
};
