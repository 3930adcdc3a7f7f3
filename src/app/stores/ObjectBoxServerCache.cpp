// The server side of the object-store service: a vault's connection tree, the signed-in
// user with its account, rights and settings, and the recently viewed entries of the
// global search.
#include "stores/ObjectBoxService.h"

#include "core/Clock.h"
#include "core/LogHelper.h"
#include "core/StringHelper.h"
#include "models/RecordReadError.h"
#include "stores/ObjectBoxEntities.h"
#include "stores/ObjectBoxHost.h"
#include "stores/ObjectBoxModel.h"
#include "stores/OstrelAccountMapper.h"
#include "stores/OstrelEntityMapper.h"
#include "stores/OstrelTreeMapper.h"
#include "stores/ProtectedValueCodec.h"

#include <QDateTime>

using objectdb::Object;
using objectdb::TxMode;
using StorePtr = ObjectBoxService::StorePtr;

namespace {

constexpr qint64 kDayMs = 24LL * 3600 * 1000;

void logLine(const QString& line)
{
    LogHelper::writeInLog(line, LogLevel::error);
}

// The offline mode of the signed-in server user's custom security; 0 forbids keeping
// anything of the data source offline. No user, security or custom security: allowed.
bool serverUserMayKeepOffline(const ObjectBoxHost* host)
{
    if (!host)
        return true;
    const std::optional<qint64> mode = host->currentServerUserOfflineMode();
    return !mode || *mode != 0;
}

// Loads the local key for the secrets of server data; logs when there is none (a graph
// holding a secret is then refused by the store, one without is written).
QCoro::Task<void> loadLocalKey()
{
    const bool loaded = co_await ProtectedValueCodec::shared()->ensureKeyLoaded();
    if (!loaded)
        logLine(QStringLiteral("No local key: server secrets are neither written nor read."));
}

// Runs a write of a graph that may hold secrets through the store-full recovery. A write
// refused for want of the local key is logged and dropped: nothing of it is stored.
QCoro::Task<void> putProtected(StorePtr store, std::function<void(objectdb::Store&)> write, QString what)
{
    objectdb::Store* raw = store.get();
    std::function<QCoro::Task<void>()> task = [raw, write, what]() -> QCoro::Task<void> {
        try {
            write(*raw);
        } catch (const MissingLocalKeyError&) {
            // The store rolled the write back: nothing of it is stored.
            logLine(what + QStringLiteral(" holds server secrets and no local key is loaded; it was not stored."));
        }
        co_return;
    };
    co_await ObjectBoxService::putWithDbFullRecovery(store, task);
}

// Removes a vault's stored tree whole: its roots and nodes with their meta information,
// summaries and state details.
void removeTreeOfVault(objectdb::Store& store, const QString& vaultId)
{
    for (Object& old : store.query(OBPartialConnectionModelCollection_::kEntityId,
                                   OBPartialConnectionModelCollection_::repositoryId.equals(vaultId))
                           .find())
        cloudmap::removeOwned(store, old, ostrelmap::partialConnectionCollection());
    ObjectBoxService::removePartialConnectionsForVault(store, vaultId);
}

// Removes every object of a single-row kind, with what its rows own.
void removeAllOf(objectdb::Store& store, const cloudmap::Table* table, int entityId)
{
    if (table)
        for (Object& old : store.getAll(entityId))
            cloudmap::removeOwned(store, old, *table);
    store.removeAll(entityId);
}

// Removes the stored roots with `key` = `keyValue` together with everything they own.
void removeRootsWithKey(objectdb::Store& store, const cloudmap::Table& table, const objectdb::Property& key,
                        const QString& keyValue)
{
    for (Object& old : store.query(table.entityId, key.equals(keyValue)).find()) {
        cloudmap::removeOwned(store, old, table);
        store.remove(table.entityId, old.id());
    }
}

template <class R>
std::optional<R> readFlat(Object& row, const cloudmap::Table& table)
{
    std::unique_ptr<models::Record> record = cloudmap::fromOB(row, table);
    return R(static_cast<const R&>(*record));
}

} // namespace

// ---------------------------------------------------------------- connection tree

QCoro::Task<void> ObjectBoxService::putPartialConnection(models::PartialConnectionModelCollection tree,
                                                         std::optional<QString> appId)
{
    if (!serverUserMayKeepOffline(currentHost()))
        co_return;
    const StorePtr store = co_await getObjectBoxInstance(appId);
    if (!store)
        co_return;
    co_await loadLocalKey();
    const auto model = getObjectBoxModel();
    // The tree stands for the server's answer as of now; older trees expire from it.
    tree.setOfflineCreationDate(DateTime::fromQDateTime(Clock::instance().nowLocal()));
    const QString rootId = tree.id().value_or(QString());
    const QString vaultId = tree.repositoryId().value_or(QString());
    auto write = [model, tree, rootId, vaultId](objectdb::Store& s) {
        cloudmap::Graph graph = OstrelEntityMapper::from(*model, tree);
        s.runInTransaction(TxMode::Write, [&] {
            // The vault's earlier tree goes whole, so that no node of it is left behind.
            if (!vaultId.isEmpty())
                removeTreeOfVault(s, vaultId);
            removeRootsWithKey(s, ostrelmap::partialConnectionCollection(),
                               OBPartialConnectionModelCollection_::partialConnectionId, rootId);
            cloudmap::put(s, graph);
        });
    };
    co_await putProtected(store, write, QStringLiteral("The connection tree of a vault"));
}

QCoro::Task<std::optional<models::PartialConnectionModel>> ObjectBoxService::getPartialConnectionTree(
    std::optional<QString> vaultId, std::optional<QString> appId)
{
    const StorePtr store = co_await getObjectBoxInstance(appId);
    if (!store)
        co_return std::nullopt;
    const std::optional<models::DataSourceSettings> settings = co_await getDataSourceSettings(appId);
    if (!settings)
        co_return std::nullopt;
    const qint64 days = offlineExpirationDays(settings->offlineModeExpiration());
    const qint64 limitMs = Clock::instance().nowLocal().toMSecsSinceEpoch() - days * kDayMs;
    const QString vault = vaultId.value_or(QString());

    co_await loadLocalKey();
    std::optional<Object> row =
        store->query(OBPartialConnectionModelCollection_::kEntityId,
                     OBPartialConnectionModelCollection_::repositoryId.equals(vault))
            .findFirst();
    if (!row)
        co_return std::nullopt;
    const models::PartialConnectionModelCollection stored = OstrelTreeMapper::collectionFromOB(*row);
    const qint64 madeMs = row->dateMs(OBPartialConnectionModelCollection_::offlineCreationDate).value_or(0);
    if (madeMs < limitMs) {
        // An expired tree is never shown again: it goes whole, nodes included.
        co_await deletePartialConnectionTreeByVaultId(vault, appId);
        co_return std::nullopt;
    }
    auto root = models::newRecord<models::PartialConnectionModel>();
    root.setConnectionType(stored.connectionType());
    root.setId(stored.id());
    root.setName(stored.name());
    root.setCheckOutMode(stored.checkOutMode());
    root.setCheckOutCommentMode(stored.checkOutCommentMode());
    auto copy = [&](const char* key) {
        const models::FieldValue* v = stored.fieldValue(key);
        root.setFieldValue(key, v ? std::optional<models::FieldValue>(*v) : std::nullopt);
    };
    for (const char* key : {"partialConnections", "connectionStateInformationDetail", "root", "permissions",
                            "summaryModel"})
        copy(key);
    root.setRepositoryId(stored.repositoryId());
    co_return root;
}

QCoro::Task<bool> ObjectBoxService::deletePartialConnectionById(std::optional<QString> id, std::optional<QString> appId)
{
    const StorePtr store = co_await getObjectBoxInstance(appId);
    if (!store)
        co_return false;
    const qint64 removed = store->runInTransaction(TxMode::Write, [&] {
        qint64 n = 0;
        for (Object& old : store->query(OBPartialConnectionModelCollection_::kEntityId,
                                        OBPartialConnectionModelCollection_::partialConnectionId.equals(
                                            id.value_or(QString())))
                               .find()) {
            store->remove(OBPartialConnectionModelCollection_::kEntityId, old.id());
            ++n;
        }
        return n;
    });
    co_return removed == 1;
}

QCoro::Task<bool> ObjectBoxService::deletePartialConnectionTreeByVaultId(QString vaultId, std::optional<QString> appId)
{
    const StorePtr store = co_await getObjectBoxInstance(appId);
    if (!store || vaultId.isEmpty())
        co_return false;
    const qint64 roots = store->query(OBPartialConnectionModelCollection_::kEntityId,
                                      OBPartialConnectionModelCollection_::repositoryId.equals(vaultId))
                             .count();
    if (roots == 0)
        co_return false;
    // The nodes are read on their way out; with the key they read without complaint.
    const bool keyLoaded = co_await ProtectedValueCodec::shared()->ensureKeyLoaded();
    Q_UNUSED(keyLoaded);
    store->runInTransaction(TxMode::Write, [&] { removeTreeOfVault(*store, vaultId); });
    co_return true;
}

// ---------------------------------------------------------------- user and account

QCoro::Task<void> ObjectBoxService::putUserEntity(models::UserEntity user)
{
    if (!user.userSecurity())
        throw std::invalid_argument("a server user without its security part cannot be cached");
    const StorePtr store = co_await getObjectBoxInstance();
    if (!store)
        co_return;
    co_await loadLocalKey();
    const auto model = getObjectBoxModel();
    const QString key = user.id().value_or(QString());
    auto write = [model, user, key](objectdb::Store& s) {
        cloudmap::Graph graph = OstrelEntityMapper::from(*model, user);
        s.runInTransaction(TxMode::Write, [&] {
            removeRootsWithKey(s, ostrelmap::userEntity(), OBUserEntity_::userId, key);
            cloudmap::put(s, graph);
        });
    };
    co_await putProtected(store, write, QStringLiteral("The signed-in server user"));
}

QCoro::Task<std::optional<models::UserEntity>> ObjectBoxService::getUserEntity(std::optional<QString> key)
{
    const StorePtr store = co_await getObjectBoxInstance();
    if (!store)
        co_return std::nullopt;
    co_await loadLocalKey();
    std::optional<Object> row =
        store->query(OBUserEntity_::kEntityId, OBUserEntity_::userId.equals(key.value_or(QString()))).findFirst();
    if (!row)
        co_return std::nullopt;
    co_return OstrelAccountMapper::userFromOB(*row);
}

QCoro::Task<std::optional<models::UserEntity>> ObjectBoxService::getUserEntityById(std::optional<QString> userId)
{
    if (!userId)
        co_return std::nullopt;
    co_return co_await getUserEntity(userId);
}

QCoro::Task<void> ObjectBoxService::putOstrelUser(models::OstrelAccountInfoEntity info)
{
    const StorePtr store = co_await getObjectBoxInstance();
    if (!store)
        co_return;
    const auto model = getObjectBoxModel();
    auto write = [model, info](objectdb::Store& s) {
        cloudmap::Graph graph = OstrelEntityMapper::from(*model, info);
        cloudmap::put(s, graph);   // replaces the row of the same user id
    };
    co_await putProtected(store, write, QStringLiteral("The server account"));
}

QCoro::Task<std::optional<models::OstrelAccountInfoEntity>> ObjectBoxService::getOstrelUserById(
    std::optional<QString> userId)
{
    const StorePtr store = co_await getObjectBoxInstance();
    if (!store)
        co_return std::nullopt;
    std::optional<Object> row = store->query(OBOstrelAccountInfoEntity_::kEntityId,
                                             OBOstrelAccountInfoEntity_::userId.equals(userId.value_or(QString())))
                                    .findFirst();
    if (!row)
        co_return std::nullopt;
    co_return OstrelAccountMapper::accountInfoFromOB(*row);
}

// ---------------------------------------------------------------- single-row kinds

QCoro::Task<void> ObjectBoxService::putLoginAccessEntity(std::optional<models::OstrelLoginAccessEntity> access)
{
    const StorePtr store = co_await getObjectBoxInstance();
    if (!store)
        co_return;
    if (!serverUserMayKeepOffline(currentHost()))
        co_return;
    const auto model = getObjectBoxModel();
    // The removal and the put are one transaction: a failed put keeps the stored rights.
    store->runInTransaction(TxMode::Write, [&] {
        removeAllOf(*store, nullptr, OBOstrelLoginAccessEntity_::kEntityId);
        if (access) {
            cloudmap::Graph graph = OstrelEntityMapper::from(*model, *access);
            cloudmap::put(*store, graph);
        }
    });
}

QCoro::Task<std::optional<models::OstrelLoginAccessEntity>> ObjectBoxService::getLoginAccessEntity()
{
    const StorePtr store = co_await getObjectBoxInstance();
    if (!store)
        co_return std::nullopt;
    QList<Object> rows = store->getAll(OBOstrelLoginAccessEntity_::kEntityId);
    if (rows.isEmpty())
        co_return std::nullopt;
    co_return readFlat<models::OstrelLoginAccessEntity>(rows.first(), ostrelmap::loginAccess());
}

QCoro::Task<void> ObjectBoxService::putUserWebSettings(models::UserWebSettingsModel settings, std::optional<QString> appId)
{
    const StorePtr store = co_await getObjectBoxInstance(appId);
    if (!store)
        co_return;
    const QString json = StringHelper::jsonEncodeSafe(settings);
    const auto model = getObjectBoxModel();
    auto write = [model, json](objectdb::Store& s) {
        s.runInTransaction(TxMode::Write, [&] {
            s.removeAll(OBUserWebSettings_::kEntityId);
            Object row(*model->entity(OBUserWebSettings_::kEntityId));
            row.setString(OBUserWebSettings_::settingsJson.propertyId, json);
            s.put(row);
        });
    };
    co_await putProtected(store, write, QStringLiteral("The web settings"));
}

QCoro::Task<std::optional<models::UserWebSettingsModel>> ObjectBoxService::getUserWebSettings(std::optional<QString> appId)
{
    const StorePtr store = co_await getObjectBoxInstance(appId);
    if (!store)
        co_return std::nullopt;
    QList<Object> rows = store->getAll(OBUserWebSettings_::kEntityId);
    if (rows.isEmpty())
        co_return std::nullopt;
    const QString text = rows.first().string(OBUserWebSettings_::settingsJson);
    if (text.isEmpty())
        co_return std::nullopt;
    const Json json = StringHelper::jsonDecodeSafe(text);
    if (!json.is_object())
        throw models::RecordReadError(models::RecordReadError::Kind::Type, "settingsJson", "expected an object");
    co_return models::UserWebSettingsModel::fromJson(json);
}

QCoro::Task<void> ObjectBoxService::putDataSourceSettings(models::DataSourceSettings settings)
{
    if (!serverUserMayKeepOffline(currentHost()))
        co_return;
    const StorePtr store = co_await getObjectBoxInstance();
    if (!store)
        co_return;
    const auto model = getObjectBoxModel();
    // Removal and put in one transaction: a failed write keeps the stored settings.
    auto write = [model, settings](objectdb::Store& s) {
        cloudmap::Graph graph = OstrelEntityMapper::from(*model, settings);
        s.runInTransaction(TxMode::Write, [&] {
            removeAllOf(s, &ostrelmap::dataSourceSettings(), OBDataSourceSettings_::kEntityId);
            cloudmap::put(s, graph);
        });
    };
    co_await putProtected(store, write, QStringLiteral("The data source's settings"));
}

QCoro::Task<std::optional<models::DataSourceSettings>> ObjectBoxService::getDataSourceSettings(std::optional<QString> appId)
{
    const StorePtr store = co_await getObjectBoxInstance(appId);
    if (!store)
        co_return std::nullopt;
    QList<Object> rows = store->getAll(OBDataSourceSettings_::kEntityId);
    if (rows.isEmpty())
        co_return std::nullopt;
    co_return OstrelAccountMapper::dataSourceSettingsFromOB(rows.first());
}

QCoro::Task<void> ObjectBoxService::removeAdministrativePermissionsForApplication(QString appId)
{
    StorePtr store;
    for (const QString& name : registeredStoreNames())
        if (name == appId)
            store = co_await getObjectBoxInstance(appId);
    if (!store)
        co_return;
    store->runInTransaction(TxMode::Write, [&] {
        store->removeAll(OBOstrelAdministrativePermissionAssignment_::kEntityId);
        store->removeAll(OBOstrelAdministrativePermissionsMeta_::kEntityId);
    });
}

// ---------------------------------------------------------------- recent entries

QCoro::Task<void> ObjectBoxService::putGlobalRecentEntry(QString entryId, QString entryName, QString appId,
                                                         QString appName, QString appType, QString vaultId,
                                                         QString vaultName)
{
    const StorePtr store = co_await getGlobalObjectBoxInstance();
    if (!store)
        co_return;
    using R = OBGlobalRecentEntry_;
    const qint64 nowMs = Clock::instance().nowLocal().toMSecsSinceEpoch();
    objectdb::Store* raw = store.get();
    // Look-up, write and pruning are one transaction: two calls never leave two rows.
    std::function<QCoro::Task<void>()> write = [=]() -> QCoro::Task<void> {
        raw->runInTransaction(TxMode::Write, [&] {
            std::optional<Object> row = raw->query(R::kEntityId, R::entryId.equals(entryId)).findFirst();
            if (!row)
                row = raw->create(R::kEntityId);
            row->setString(R::entryId.propertyId, entryId);
            row->setString(R::entryName.propertyId, entryName);
            row->setString(R::appType.propertyId, appType);
            row->setString(R::appId.propertyId, appId);
            row->setString(R::appName.propertyId, appName);
            row->setString(R::vaultId.propertyId, vaultId);
            row->setString(R::vaultName.propertyId, vaultName);
            row->setDateMs(R::viewedDate.propertyId, nowMs);
            raw->put(*row);
            const QList<qint64> ids =
                raw->query(R::kEntityId).order(R::viewedDate, objectdb::OrderFlags::Descending).findIds();
            if (ids.size() > kMaxGlobalRecentEntries)
                raw->removeMany(R::kEntityId, ids.mid(kMaxGlobalRecentEntries));
        });
        co_return;
    };
    co_await putWithDbFullRecovery(store, write);
}

QCoro::Task<QList<Object>> ObjectBoxService::getGlobalRecentEntries()
{
    const StorePtr store = co_await getGlobalObjectBoxInstance();
    if (!store)
        co_return QList<Object>();
    co_return store->query(OBGlobalRecentEntry_::kEntityId)
        .order(OBGlobalRecentEntry_::viewedDate, objectdb::OrderFlags::Descending)
        .limit(kGlobalRecentEntriesShown)
        .find();
}

QCoro::Task<void> ObjectBoxService::removeGlobalRecentEntriesForApplication(QString appId)
{
    const StorePtr store = co_await getGlobalObjectBoxInstance();
    if (!store)
        co_return;
    const QList<qint64> ids =
        store->query(OBGlobalRecentEntry_::kEntityId, OBGlobalRecentEntry_::appId.equals(appId)).findIds();
    if (!ids.isEmpty())
        store->removeMany(OBGlobalRecentEntry_::kEntityId, ids);
}

QCoro::Task<void> ObjectBoxService::clearGlobalRecentEntries()
{
    const StorePtr store = co_await getGlobalObjectBoxInstance();
    if (!store)
        co_return;
    store->removeAll(OBGlobalRecentEntry_::kEntityId);
}
