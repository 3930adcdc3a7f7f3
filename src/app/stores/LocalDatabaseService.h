#pragma once

#include "models/AuthenticatedUser.h"
#include "models/BusinessApplication.h"
#include "models/DecryptedEntry.h"
#include "models/Entry.h"
#include "models/OstrelApplication.h"
#include "models/SystemSettings.h"
#include "models/ostrel/DataSourceSettings.h"
#include "models/ostrel/OstrelAccountInfoEntity.h"
#include "models/ostrel/OstrelLoginAccessEntity.h"
#include "models/ostrel/PartialConnectionModel.h"
#include "models/ostrel/PartialConnectionModelCollection.h"
#include "models/ostrel/UserEntity.h"
#include "models/ostrel/UserWebSettingsModel.h"
#include "stores/ObjectBoxService.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

// The one way the rest of the program reaches the local object stores. Static members
// only, no state of its own: each forwards to the object-store service, adapting an
// argument where the callers hold another form, and the two cache checks combine reads.
class LocalDatabaseService {
public:
    LocalDatabaseService() = delete;

    using AnyVault = ObjectBoxService::AnyVault;

    // ---- stores and expiry
    static QCoro::Task<void> openGlobalInstance();
    // Nothing for no name; data sources of both kinds.
    static QCoro::Task<void> openBusinessInstance(std::optional<QString> storeName);
    static QCoro::Task<void> expireEntries();

    // ---- entries
    static QCoro::Task<void> putEntries(std::optional<QString> vaultId, QList<std::optional<models::Entry>> entries,
                                        std::optional<BusinessApplication> businessApplication = std::nullopt,
                                        std::optional<OstrelApplication> ostrelApplication = std::nullopt);
    static QCoro::Task<void> putEntry(std::optional<QString> vaultId, models::Entry entry);
    // With `excludeRoot`, the vault's root entries are left out (order kept).
    static QCoro::Task<QList<models::Entry>> getEntriesFromVaultId(
        std::optional<QString> vaultId, std::optional<BusinessApplication> businessApplication = std::nullopt,
        std::optional<OstrelApplication> ostrelApplication = std::nullopt, bool excludeRoot = false);
    static QCoro::Task<std::optional<models::Entry>> getEntryFromId(std::optional<QString> entryId,
                                                                    std::optional<QString> appId = std::nullopt);
    static QCoro::Task<std::optional<QList<models::Entry>>> getAllEntries();
    static QCoro::Task<void> deleteEntryById(models::DecryptedEntry entry);
    static QCoro::Task<void> deleteEntriesAndChildren(QString vaultId, QStringList entryIds, QString appId);

    // ---- vaults
    static QCoro::Task<void> putVault(AnyVault vault, std::optional<QString> appId = std::nullopt,
                                      bool updateMasterPassword = false);
    // A server data source stores its server vaults; a cloud one its vaults that may be
    // kept offline, only while the current cloud user may keep data offline (that write
    // runs on after this returns).
    static QCoro::Task<void> putVaults(QList<AnyVault> vaults, std::optional<QString> appId = std::nullopt);
    static QCoro::Task<std::optional<AnyVault>> getVaultById(std::optional<QString> vaultId,
                                                             std::optional<QString> appId = std::nullopt,
                                                             std::optional<bool> iOstrel = std::nullopt);
    // The vaults of the active back end.
    static QCoro::Task<QList<AnyVault>> getAllVaults(std::optional<QString> appId = std::nullopt);
    static QCoro::Task<std::optional<QList<models::Vault>>> getBusinessVaultsForApp(QString appId);
    static QCoro::Task<bool> removeOstrelVaultAndData(QString vaultId, std::optional<QString> appId);

    // ---- server connection tree
    static QCoro::Task<void> putPartialConnection(models::PartialConnectionModelCollection tree,
                                                  std::optional<QString> appId);
    static QCoro::Task<std::optional<models::PartialConnectionModel>> getPartialConnectionTree(
        std::optional<QString> vaultId, std::optional<QString> appId = std::nullopt);
    static QCoro::Task<bool> deletePartialConnectionTree(QString vaultId, std::optional<QString> appId);

    // ---- users, settings and rights
    static QCoro::Task<void> putUser(models::AuthenticatedUser user);
    static QCoro::Task<std::optional<models::AuthenticatedUser>> getUserById(std::optional<QString> userId);
    static QCoro::Task<void> putUserEntity(models::UserEntity user);
    static QCoro::Task<std::optional<models::UserEntity>> getUserEntity(std::optional<QString> key);
    static QCoro::Task<std::optional<models::UserEntity>> getUserEntityById(std::optional<QString> userId);
    static QCoro::Task<void> putOstrelUser(models::OstrelAccountInfoEntity info);
    // Without an id, the user of the selected data source.
    static QCoro::Task<std::optional<models::OstrelAccountInfoEntity>> getOstrelUserById(std::optional<QString> userId);
    static QCoro::Task<void> putLoginAccessEntity(std::optional<models::OstrelLoginAccessEntity> access);
    static QCoro::Task<std::optional<models::OstrelLoginAccessEntity>> getLoginAccessEntity();
    static QCoro::Task<void> putUserWebSettings(std::optional<models::UserWebSettingsModel> settings,
                                                std::optional<QString> appId = std::nullopt);
    static QCoro::Task<std::optional<models::UserWebSettingsModel>> getUserWebSettings(
        std::optional<QString> appId = std::nullopt);
    static QCoro::Task<void> putSystemSettings(std::optional<models::SystemSettings> settings,
                                               std::optional<QString> appId = std::nullopt);
    static QCoro::Task<std::optional<models::SystemSettings>> getSystemSettings(BusinessApplication application);
    static QCoro::Task<void> putDataSourceSettings(models::DataSourceSettings settings);
    static QCoro::Task<std::optional<models::DataSourceSettings>> getDataSourceSettings(
        std::optional<OstrelApplication> ostrelApplication = std::nullopt);

    // ---- is a data source's cache usable at start
    // A cached user that may work offline, cached system settings and a cached vault.
    static QCoro::Task<bool> isVarnexCacheReady(std::optional<BusinessApplication> application);
    // A cached account and user entity of the data source's user, and a cached vault.
    static QCoro::Task<bool> isOstrelCacheReady(std::optional<OstrelApplication> application);
};
