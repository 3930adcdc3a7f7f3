#pragma once

#include "models/AuthenticatedUser.h"
#include "models/BusinessApplication.h"
#include "models/DecryptedEntry.h"
#include "models/Entry.h"
#include "models/OstrelApplication.h"
#include "models/SystemSettings.h"
#include "models/Vault.h"
#include "models/ostrel/DataSourceSettings.h"
#include "models/ostrel/OstrelAccountInfoEntity.h"
#include "models/ostrel/OstrelLoginAccessEntity.h"
#include "models/ostrel/OstrelVault.h"
#include "models/ostrel/PartialConnectionModel.h"
#include "models/ostrel/PartialConnectionModelCollection.h"
#include "models/ostrel/UserEntity.h"
#include "models/ostrel/UserWebSettingsModel.h"
#include "objectdb/Store.h"

#include <QCoroTask>
#include <QList>
#include <QPair>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <variant>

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
class ObjectBoxHost;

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

    // ---- entry cache (both back ends; server data is kept encrypted under "ostrelKey")
    // Replaces the vault's cached entries with `entries` (null items skipped). The given
    // entries take the vault id, the cache time and, for a server, their encrypted data.
    // Writes nothing while offline, and nothing for a server without a readable local key.
    static QCoro::Task<void> putEntries(std::optional<QString> vaultId, QList<std::optional<models::Entry>>& entries,
                                        std::optional<BusinessApplication> business = std::nullopt,
                                        std::optional<OstrelApplication> ostrel = std::nullopt);
    // Replaces one cached entry, when the current user may keep data offline.
    static QCoro::Task<void> putEntry(std::optional<QString> vaultId, models::Entry& entry);
    // A vault's cached entries, after dropping those past the data source's offline period.
    static QCoro::Task<QList<models::Entry>> getEntriesFromVaultId(
        QString vaultId, std::optional<BusinessApplication> business = std::nullopt,
        std::optional<OstrelApplication> ostrel = std::nullopt);
    static QCoro::Task<std::optional<models::Entry>> getEntryFromId(std::optional<QString> entryId,
                                                                    std::optional<QString> appId = std::nullopt);
    // Every cached entry of the selected data source; none without a store.
    static QCoro::Task<std::optional<QList<models::Entry>>> getAllEntries();
    static QCoro::Task<bool> deleteEntryById(models::DecryptedEntry entry);
    // Removes the entries with everything below them in the vault, in one transaction.
    static QCoro::Task<void> deleteEntriesAndChildren(QString vaultId, QStringList entryIds, QString appId);
    static int removeEntriesByEntryIds(objectdb::Store& store, const QStringList& entryIds,
                                       std::optional<QString> vaultId = std::nullopt);
    static int removeEntriesForVault(objectdb::Store& store, const QString& vaultId);
    static void deleteEntryAndChildrenInTx(objectdb::Store& store, const QString& vaultId, const QString& entryId);
    // The local key of server data ("ostrelKey" in secure storage, Base64); none when unset.
    static QCoro::Task<std::optional<QString>> getLocalKey();

    // ---- cloud vaults
    static QCoro::Task<void> putVault(models::Vault vault, std::optional<QString> appId = std::nullopt);
    // Replaces the stored cloud vaults with the list in one transaction off the event loop;
    // an empty list keeps them.
    static QCoro::Task<void> putBusinessVaults(QList<models::Vault> vaults);
    static QCoro::Task<std::optional<models::Vault>> getVault(QString vaultId, std::optional<QString> appId = std::nullopt);
    static QCoro::Task<QList<models::Vault>> getAllVaults(std::optional<QString> appId = std::nullopt);
    static QCoro::Task<std::optional<QList<models::Vault>>> getBusinessVaultsForApp(QString appId);
    static QCoro::Task<int> countVaultsForApp(QString appId, bool server);
    // Vaults of the active back end that can be opened offline.
    static QCoro::Task<int> getOfflineVaultsCount();

    // ---- server vaults
    // A cached vault of either back end.
    using AnyVault = std::variant<models::Vault, models::OstrelVault>;
    // Writes one server vault in place of the stored one with its id (and the repository
    // settings that row owned). Unless `updateMasterPassword`, the stored master password
    // is kept, and a vault not stored yet gets none.
    static QCoro::Task<void> putVault(models::OstrelVault vault, std::optional<QString> appId = std::nullopt,
                                      bool updateMasterPassword = false);
    // Writes the server vault list; stored vaults keep their master password, vaults not in
    // the list stay.
    static QCoro::Task<void> putOstrelVaults(QList<models::OstrelVault> vaults, std::optional<QString> appId = std::nullopt);
    static QCoro::Task<std::optional<models::OstrelVault>> getOstrelVault(QString vaultId,
                                                                         std::optional<QString> appId = std::nullopt);
    // The vault of the kind asked for, or of the active back end when none is asked for.
    static QCoro::Task<std::optional<AnyVault>> getVault(QString vaultId, std::optional<QString> appId,
                                                         std::optional<bool> iOstrel);
    static QCoro::Task<QList<models::OstrelVault>> getAllOstrelVaults(std::optional<QString> appId = std::nullopt);
    // Per registered store, in registry order: its cloud vaults, then its server vaults.
    static QCoro::Task<QList<std::pair<QString, QList<AnyVault>>>> getAllVaultsByApplication();
    // Removes a server vault with its cached entries and connection tree in one transaction;
    // false without a store or a vault id.
    static QCoro::Task<bool> removeOstrelVaultAndData(QString vaultId, std::optional<QString> appId = std::nullopt);
    static void removeOstrelVaultRecord(objectdb::Store& store, const QString& vaultId);
    static void removePartialConnectionsForVault(objectdb::Store& store, const QString& vaultId);

    // ---- signed-in cloud user and system settings
    static QCoro::Task<void> putUser(models::AuthenticatedUser user);
    static QCoro::Task<std::optional<models::AuthenticatedUser>> getUserById(
        std::optional<QString> userId, std::optional<QString> applicationId = std::nullopt);
    static QCoro::Task<void> putSystemSettings(models::SystemSettings settings, std::optional<QString> appId = std::nullopt);
    static QCoro::Task<std::optional<models::SystemSettings>> getSystemSettings(std::optional<QString> appId = std::nullopt);

    // ---- server connection tree (kept with its secrets encrypted)
    // Stores a vault's tree in place of the stored one, unless the signed-in server user
    // may not keep data offline. Nothing is written while no local key can be loaded and
    // the tree holds a secret.
    static QCoro::Task<void> putPartialConnection(models::PartialConnectionModelCollection tree,
                                                  std::optional<QString> appId = std::nullopt);
    // The vault's stored root with its children and summary; null without stored
    // data-source settings, or when the tree is older than their offline period (then it
    // is removed whole).
    static QCoro::Task<std::optional<models::PartialConnectionModel>> getPartialConnectionTree(
        std::optional<QString> vaultId, std::optional<QString> appId = std::nullopt);
    // Removes the stored roots with that node id; true when exactly one was removed.
    static QCoro::Task<bool> deletePartialConnectionById(std::optional<QString> id,
                                                         std::optional<QString> appId = std::nullopt);
    // Removes a vault's tree (roots and nodes); false when none was stored.
    static QCoro::Task<bool> deletePartialConnectionTreeByVaultId(QString vaultId,
                                                                  std::optional<QString> appId = std::nullopt);

    // ---- signed-in server user, account, rights and settings
    // Stores the user with its account, profile, security and custom security in place of
    // the stored user with its id. Throws std::invalid_argument without a security part.
    static QCoro::Task<void> putUserEntity(models::UserEntity user);
    static QCoro::Task<std::optional<models::UserEntity>> getUserEntity(std::optional<QString> key);
    // Null for an absent id, without reading.
    static QCoro::Task<std::optional<models::UserEntity>> getUserEntityById(std::optional<QString> userId);
    static QCoro::Task<void> putOstrelUser(models::OstrelAccountInfoEntity info);
    static QCoro::Task<std::optional<models::OstrelAccountInfoEntity>> getOstrelUserById(std::optional<QString> userId);
    // Replaces the stored access rights (none given: removes them) in one transaction,
    // unless the signed-in server user may not keep data offline.
    static QCoro::Task<void> putLoginAccessEntity(std::optional<models::OstrelLoginAccessEntity> access);
    static QCoro::Task<std::optional<models::OstrelLoginAccessEntity>> getLoginAccessEntity();
    // Replaces the stored web settings in one transaction.
    static QCoro::Task<void> putUserWebSettings(models::UserWebSettingsModel settings,
                                                std::optional<QString> appId = std::nullopt);
    // Throws models::RecordReadError when the stored text is not a settings object.
    static QCoro::Task<std::optional<models::UserWebSettingsModel>> getUserWebSettings(
        std::optional<QString> appId = std::nullopt);
    // Replaces the stored settings in one transaction, unless the signed-in server user may
    // not keep data offline.
    static QCoro::Task<void> putDataSourceSettings(models::DataSourceSettings settings);
    static QCoro::Task<std::optional<models::DataSourceSettings>> getDataSourceSettings(
        std::optional<QString> appId = std::nullopt);
    // Drops the stored administrative grants and their synchronisation record of a
    // registered store (nothing for a store that is not open).
    static QCoro::Task<void> removeAdministrativePermissionsForApplication(QString appId);

    // ---- recently viewed entries of the global search ("objectbox_global")
    static constexpr int kMaxGlobalRecentEntries = 20;
    static constexpr int kGlobalRecentEntriesShown = 10;
    // Records that an entry was opened now: one row per entry id, the 20 newest kept.
    static QCoro::Task<void> putGlobalRecentEntry(QString entryId, QString entryName, QString appId, QString appName,
                                                  QString appType, QString vaultId, QString vaultName);
    // The 10 newest rows, newest first.
    static QCoro::Task<QList<objectdb::Object>> getGlobalRecentEntries();
    static QCoro::Task<void> removeGlobalRecentEntriesForApplication(QString appId);
    static QCoro::Task<void> clearGlobalRecentEntries();

    // ---- wiring and inspection
    // The layers above (offline state, current back end and user, vault holders); not owned.
    static void setHost(ObjectBoxHost* host);
    // The registered host; null when none is.
    static ObjectBoxHost* currentHost();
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
    // Waits for the store's queued writes and closes it; failures are logged under `name`.
    static QCoro::Task<void> drainAndClose(QString name, StorePtr store);
    // The read-time expiry of one vault (with `vaultId`) or of the whole store; returns
    // the surviving entries when the in-memory fallback ran.
    static QCoro::Task<std::optional<QList<objectdb::Object>>> expireEntries(StorePtr store, std::optional<QString> vaultId,
                                                                             int periodDays, bool server, bool wasOffline);
    static QCoro::Task<void> afterVaultExpiry(StorePtr store, QString vaultId, bool server, bool wasOffline);
};
