#pragma once

#include "cloud/CloudPort.h"
#include "models/BusinessApplication.h"
#include "models/CopyRequest.h"
#include "models/DecryptedEntry.h"
#include "models/Entry.h"
#include "models/TransactionStates.h"
#include "models/Vault.h"

#include <QCoroTask>
#include <QList>

#include <optional>

// The vault half of the cloud vault API: the vaults of a data source (all, one, the
// public ones, those a selector may offer), its change counters, the global entries of
// the system vault, and copying and moving entries between vaults.
class VaultServiceV3 {
public:
    explicit VaultServiceV3(QString prefix = QStringLiteral("/vaults"));

    const QString& prefix() const { return m_prefix; }

    // The system vault's id as the global-entries paths spell it.
    static inline const QString kSystemVaultPathId = QStringLiteral("00000000-0000-0000-0000-000000910BA1");

    QCoro::Task<QList<models::Vault>> getAll(BusinessApplication app);
    // None without an id (nothing is sent) and on any status but 200. A vault that may
    // be kept offline is stored locally before it is returned.
    QCoro::Task<std::optional<models::Vault>> getOne(std::optional<QString> vaultId,
                                                     std::optional<QString> providedBaseUrl = std::nullopt);
    QCoro::Task<QList<models::Vault>> getPublicVaults();
    QCoro::Task<std::optional<models::TransactionStates>> getTransactionStates(QString applicationId);
    QCoro::Task<QList<models::DecryptedEntry>> getGlobalEntries(std::optional<BusinessApplication> app = std::nullopt);
    QCoro::Task<std::optional<models::Entry>> putGlobalTemplateEntry(QString entryId, models::Entry entry);
    // The request's entry keys are removed (in the caller's object) before it is sent;
    // on success the returned entries are stored under the destination vault.
    QCoro::Task<std::optional<QList<models::Entry>>> copyEntryBusiness(models::CopyRequest& request);
    QCoro::Task<std::optional<QList<models::Entry>>> moveEntryBusiness(models::MoveRequest& request);
    // The vaults a selector may offer: active ones; of the user vaults only the user's
    // own; the system vault only for an administrator who does not exclude it.
    QCoro::Task<QList<models::Vault>> getSelectorVaultsByApplication(BusinessApplication app,
                                                                     std::optional<CloudUserInfo> user,
                                                                     bool excludeSystemVault = false);

    // The selector rule itself.
    static QList<models::Vault> selectorVaults(const QList<models::Vault>& vaults,
                                               const std::optional<CloudUserInfo>& user, bool excludeSystemVault);

private:
    QCoro::Task<std::optional<QList<models::Entry>>> transfer(QString path, QString body, QString destinationVaultId);

    QString m_prefix;
};
