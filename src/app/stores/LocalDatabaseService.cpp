#include "stores/LocalDatabaseService.h"

#include "stores/AppDatabase.h"
#include "stores/ObjectBoxHost.h"

#include <type_traits>

namespace {

bool serverIsCurrent()
{
    const ObjectBoxHost* host = ObjectBoxService::currentHost();
    return host && host->isOstrel();
}

} // namespace

QCoro::Task<void> LocalDatabaseService::openGlobalInstance()
{
    co_await ObjectBoxService::openGlobalObjectBoxStore();
}

QCoro::Task<void> LocalDatabaseService::openBusinessInstance(std::optional<QString> storeName)
{
    if (storeName)
        co_await ObjectBoxService::openObjectBoxStore(*storeName);
}

QCoro::Task<void> LocalDatabaseService::expireEntries()
{
    co_await ObjectBoxService::expireAllEntries();
}

// ---------------------------------------------------------------- entries

QCoro::Task<void> LocalDatabaseService::putEntries(std::optional<QString> vaultId,
                                                   QList<std::optional<models::Entry>> entries,
                                                   std::optional<BusinessApplication> businessApplication,
                                                   std::optional<OstrelApplication> ostrelApplication)
{
    co_await ObjectBoxService::putEntries(vaultId, entries, businessApplication, ostrelApplication);
}

QCoro::Task<void> LocalDatabaseService::putEntry(std::optional<QString> vaultId, models::Entry entry)
{
    co_await ObjectBoxService::putEntry(vaultId, entry);
}

QCoro::Task<QList<models::Entry>> LocalDatabaseService::getEntriesFromVaultId(
    std::optional<QString> vaultId, std::optional<BusinessApplication> businessApplication,
    std::optional<OstrelApplication> ostrelApplication, bool excludeRoot)
{
    QList<models::Entry> entries = co_await ObjectBoxService::getEntriesFromVaultId(
        vaultId.value_or(QString()), businessApplication, ostrelApplication);
    if (excludeRoot)
        entries.removeIf([](const models::Entry& entry) { return entry.isRootEntry(); });
    co_return entries;
}

QCoro::Task<std::optional<models::Entry>> LocalDatabaseService::getEntryFromId(std::optional<QString> entryId,
                                                                               std::optional<QString> appId)
{
    co_return co_await ObjectBoxService::getEntryFromId(entryId, appId);
}

QCoro::Task<std::optional<QList<models::Entry>>> LocalDatabaseService::getAllEntries()
{
    co_return co_await ObjectBoxService::getAllEntries();
}

QCoro::Task<void> LocalDatabaseService::deleteEntryById(models::DecryptedEntry entry)
{
    co_await ObjectBoxService::deleteEntryById(std::move(entry));
}

QCoro::Task<void> LocalDatabaseService::deleteEntriesAndChildren(QString vaultId, QStringList entryIds, QString appId)
{
    co_await ObjectBoxService::deleteEntriesAndChildren(vaultId, entryIds, appId);
}

// ---------------------------------------------------------------- vaults

QCoro::Task<void> LocalDatabaseService::putVault(AnyVault vault, std::optional<QString> appId, bool updateMasterPassword)
{
    if (auto* server = std::get_if<models::OstrelVault>(&vault))
        co_await ObjectBoxService::putVault(*server, appId, updateMasterPassword);
    else
        co_await ObjectBoxService::putVault(std::get<models::Vault>(vault), appId);
}

QCoro::Task<void> LocalDatabaseService::putVaults(QList<AnyVault> vaults, std::optional<QString> appId)
{
    if (serverIsCurrent()) {
        QList<models::OstrelVault> server;
        for (const AnyVault& vault : vaults)
            if (const auto* v = std::get_if<models::OstrelVault>(&vault))
                server.append(*v);
        co_await ObjectBoxService::putOstrelVaults(server, appId);
        co_return;
    }
    QList<models::Vault> cloud;
    for (const AnyVault& vault : vaults)
        if (const auto* v = std::get_if<models::Vault>(&vault); v && v->isOfflineEligible())
            cloud.append(*v);
    const ObjectBoxHost* host = ObjectBoxService::currentHost();
    const std::optional<models::User> user = host ? host->currentCloudUser() : std::nullopt;
    if (!user || user->canAccessOffline() != true)
        co_return;
    // The list is written off the event loop; the caller does not wait for it.
    [](QList<models::Vault> list) -> QCoro::Task<void> {
        co_await ObjectBoxService::putBusinessVaults(std::move(list));
    }(std::move(cloud));
}

QCoro::Task<std::optional<LocalDatabaseService::AnyVault>> LocalDatabaseService::getVaultById(
    std::optional<QString> vaultId, std::optional<QString> appId, std::optional<bool> iOstrel)
{
    co_return co_await ObjectBoxService::getVault(vaultId.value_or(QString()), appId, iOstrel);
}

QCoro::Task<QList<LocalDatabaseService::AnyVault>> LocalDatabaseService::getAllVaults(std::optional<QString> appId)
{
    QList<AnyVault> all;
    if (serverIsCurrent()) {
        for (const models::OstrelVault& v : co_await ObjectBoxService::getAllOstrelVaults(appId))
            all.append(v);
    } else {
        for (const models::Vault& v : co_await ObjectBoxService::getAllVaults(appId))
            all.append(v);
    }
    co_return all;
}

QCoro::Task<std::optional<QList<models::Vault>>> LocalDatabaseService::getBusinessVaultsForApp(QString appId)
{
    co_return co_await ObjectBoxService::getBusinessVaultsForApp(appId);
}

QCoro::Task<bool> LocalDatabaseService::removeOstrelVaultAndData(QString vaultId, std::optional<QString> appId)
{
    co_return co_await ObjectBoxService::removeOstrelVaultAndData(vaultId, appId);
}

// ---------------------------------------------------------------- connection tree

QCoro::Task<void> LocalDatabaseService::putPartialConnection(models::PartialConnectionModelCollection tree,
                                                             std::optional<QString> appId)
{
    co_await ObjectBoxService::putPartialConnection(std::move(tree), appId);
}

QCoro::Task<std::optional<models::PartialConnectionModel>> LocalDatabaseService::getPartialConnectionTree(
    std::optional<QString> vaultId, std::optional<QString> appId)
{
    co_return co_await ObjectBoxService::getPartialConnectionTree(vaultId, appId);
}

QCoro::Task<bool> LocalDatabaseService::deletePartialConnectionTree(QString vaultId, std::optional<QString> appId)
{
    co_return co_await ObjectBoxService::deletePartialConnectionTreeByVaultId(vaultId, appId);
}

// ---------------------------------------------------------------- users, settings, rights

QCoro::Task<void> LocalDatabaseService::putUser(models::AuthenticatedUser user)
{
    co_await ObjectBoxService::putUser(std::move(user));
}

QCoro::Task<std::optional<models::AuthenticatedUser>> LocalDatabaseService::getUserById(std::optional<QString> userId)
{
    co_return co_await ObjectBoxService::getUserById(userId);
}

QCoro::Task<void> LocalDatabaseService::putUserEntity(models::UserEntity user)
{
    co_await ObjectBoxService::putUserEntity(std::move(user));
}

QCoro::Task<std::optional<models::UserEntity>> LocalDatabaseService::getUserEntity(std::optional<QString> key)
{
    co_return co_await ObjectBoxService::getUserEntity(key);
}

QCoro::Task<std::optional<models::UserEntity>> LocalDatabaseService::getUserEntityById(std::optional<QString> userId)
{
    if (!userId)
        co_return std::nullopt;
    co_return co_await ObjectBoxService::getUserEntityById(userId);
}

QCoro::Task<void> LocalDatabaseService::putOstrelUser(models::OstrelAccountInfoEntity info)
{
    co_await ObjectBoxService::putOstrelUser(std::move(info));
}

QCoro::Task<std::optional<models::OstrelAccountInfoEntity>> LocalDatabaseService::getOstrelUserById(
    std::optional<QString> userId)
{
    if (!userId) {
        const auto context = co_await AppDatabase().getSelectedApplicationContext();
        if (context)
            userId = context->userID;
    }
    co_return co_await ObjectBoxService::getOstrelUserById(userId);
}

QCoro::Task<void> LocalDatabaseService::putLoginAccessEntity(std::optional<models::OstrelLoginAccessEntity> access)
{
    co_await ObjectBoxService::putLoginAccessEntity(std::move(access));
}

QCoro::Task<std::optional<models::OstrelLoginAccessEntity>> LocalDatabaseService::getLoginAccessEntity()
{
    co_return co_await ObjectBoxService::getLoginAccessEntity();
}

QCoro::Task<void> LocalDatabaseService::putUserWebSettings(std::optional<models::UserWebSettingsModel> settings,
                                                           std::optional<QString> appId)
{
    if (settings)
        co_await ObjectBoxService::putUserWebSettings(*settings, appId);
}

QCoro::Task<std::optional<models::UserWebSettingsModel>> LocalDatabaseService::getUserWebSettings(
    std::optional<QString> appId)
{
    co_return co_await ObjectBoxService::getUserWebSettings(appId);
}

QCoro::Task<void> LocalDatabaseService::putSystemSettings(std::optional<models::SystemSettings> settings,
                                                          std::optional<QString> appId)
{
    if (settings)
        co_await ObjectBoxService::putSystemSettings(*settings, appId);
}

QCoro::Task<std::optional<models::SystemSettings>> LocalDatabaseService::getSystemSettings(BusinessApplication application)
{
    co_return co_await ObjectBoxService::getSystemSettings(application.id);
}

QCoro::Task<void> LocalDatabaseService::putDataSourceSettings(models::DataSourceSettings settings)
{
    co_await ObjectBoxService::putDataSourceSettings(std::move(settings));
}

QCoro::Task<std::optional<models::DataSourceSettings>> LocalDatabaseService::getDataSourceSettings(
    std::optional<OstrelApplication> ostrelApplication)
{
    std::optional<QString> appId;
    if (ostrelApplication)
        appId = ostrelApplication->id;
    co_return co_await ObjectBoxService::getDataSourceSettings(appId);
}

// ---------------------------------------------------------------- cache checks

QCoro::Task<bool> LocalDatabaseService::isVarnexCacheReady(std::optional<BusinessApplication> application)
{
    if (!application || !application->userId || !application->id)
        co_return false;
    // Each result is a named local: g++ leaks the frame of a task awaited inside a condition.
    const auto user = co_await ObjectBoxService::getUserById(application->userId, application->id);
    if (!user || user->canAccessOffline() != true)
        co_return false;
    const auto settings = co_await ObjectBoxService::getSystemSettings(application->id);
    if (!settings)
        co_return false;
    const int vaults = co_await ObjectBoxService::countVaultsForApp(*application->id, false);
    co_return vaults > 0;
}

QCoro::Task<bool> LocalDatabaseService::isOstrelCacheReady(std::optional<OstrelApplication> application)
{
    if (!application || !application->userID || !application->id)
        co_return false;
    const auto account = co_await ObjectBoxService::getOstrelUserById(application->userID);
    if (!account)
        co_return false;
    const auto user = co_await ObjectBoxService::getUserEntityById(application->userID);
    if (!user)
        co_return false;
    const int vaults = co_await ObjectBoxService::countVaultsForApp(*application->id, true);
    co_return vaults > 0;
}
