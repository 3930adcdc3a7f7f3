#pragma once

#include "models/RecordDefaults.h"
#include "models/RecordMacros.h"
#include "models/Audit.h"
#include "models/TransactionStates.h"
#include "models/VaultPermission.h"
#include "models/enums/VaultContentType.h"

namespace models {

// The privileged-access password template rule of a vault.
#define QV_FIELDS_PAMVaultConfigurations(X)                                                                        \
    X(usePasswordTemplateFromProvider, setUsePasswordTemplateFromProvider, "usePasswordTemplateFromProvider",      \
      Bool, _, 0)                                                                                                  \
    X(passwordTemplateId, setPasswordTemplateId, "passwordTemplateId", Text, _, 0)
class PAMVaultConfigurations : public Record {
    QV_RECORD(PAMVaultConfigurations, Record, QV_FIELDS_PAMVaultConfigurations)
};

// A vault of a cloud data source. Every key is written, nulls included. A missing
// type reads as 1 (shared), a missing version as 1, a missing name as the empty text.
// "recentlyViewedDate", "offlineEntriesLoaded" and "isLoading" belong to the local
// store and the screens only and never travel as JSON.
#define QV_FIELDS_Vault(X)                                                                                         \
    X(id, setId, "id", Text, _, 0)                                                                                 \
    X(name, setName, "name", Text, _, Defaulted)                                                                   \
    X(description, setDescription, "description", Text, _, 0)                                                      \
    X(vaultPermissions, setVaultPermissions, "vaultPermissions", Record, VaultPermissions, 0)                      \
    X(aggregatedUserPermissions, setAggregatedUserPermissions, "aggregatedUserPermissions", Record,                \
      VaultPermission, 0)                                                                                          \
    X(audit, setAudit, "audit", Record, Audit, 0)                                                                  \
    X(type, setType, "type", Int, _, DefaultInt(1))                                                                \
    X(state, setState, "state", Int, _, Defaulted)                                                                 \
    X(version, setVersion, "version", Int, _, DefaultInt(1))                                                       \
    X(visibility, setVisibility, "visibility", Int, _, Defaulted)                                                  \
    X(sortPriority, setSortPriority, "sortPriority", Int, _, Defaulted)                                            \
    X(pamConfigurations, setPamConfigurations, "pamConfigurations", Record, PAMVaultConfigurations, 0)             \
    X(isAllowedOffline, setIsAllowedOffline, "isAllowedOffline", Bool, _, 0)                                       \
    X(recentlyViewedDate, setRecentlyViewedDate, "recentlyViewedDate", DateTime, _, NoRead | NoWrite)              \
    X(offlineEntriesLoaded, setOfflineEntriesLoaded, "offlineEntriesLoaded", Bool, _, NoRead | NoWrite | Defaulted) \
    X(isLoading, setIsLoading, "isLoading", Bool, _, NoRead | NoWrite | Defaulted)                                 \
    X(vaultContentType, setVaultContentType, "vaultContentType", Enum, VaultContentType, Defaulted)                \
    X(vaultTransactionStates, setVaultTransactionStates, "vaultTransactionStates", Record, VaultTransactionState, 0)
class Vault : public Record {
    QV_RECORD(Vault, Record, QV_FIELDS_Vault)

    // Vault types and states as the client tests them.
    static constexpr qint64 kUserVault = 0;
    static constexpr qint64 kSharedVault = 1;
    static constexpr qint64 kRestrictedOfflineVault = 2;
    static constexpr qint64 kSystemVaultType = 3;
    static constexpr qint64 kActive = 0;
    static inline const QString kSystemVaultId = QStringLiteral("00000000-0000-0000-0000-000000910ba1");

    bool isSystemVault() const { return id() == kSystemVaultId; }
    // The signed-in user's own user vault: a vault of type 0 whose id is the user's
    // vault id. False without a user.
    bool isOwnUserVault(const std::optional<QString>& userVaultId) const;
    // The service's explicit decision when it gave one; otherwise every vault but the
    // privileged-access ones and those of type 2.
    bool isOfflineEligible() const;
};

// A vault of any data source reduced to what the cross-back-end lists show.
#define QV_FIELDS_AtelionVault(X)                                                                                  \
    X(id, setId, "id", Text, _, 0)                                                                                 \
    X(name, setName, "name", Text, _, 0)
class AtelionVault : public Record {
    QV_RECORD(AtelionVault, Record, QV_FIELDS_AtelionVault)

    static AtelionVault of(const Vault& vault);
};

} // namespace models
