#pragma once

#include "models/RecordDefaults.h"
#include "models/RecordMacros.h"

namespace models {

// The change marker of a data source's system data.
#define QV_FIELDS_VarnexTransactionState(X)                                                                        \
    X(id, setId, "id", Text, _, 0)                                                                                 \
    X(tick, setTick, "tick", Int, _, 0)
class VarnexTransactionState : public Record {
    QV_RECORD(VarnexTransactionState, Record, QV_FIELDS_VarnexTransactionState)
};

// The change marker of one vault: polling compares its tick with the stored one.
#define QV_FIELDS_VaultTransactionState(X)                                                                         \
    X(vaultId, setVaultId, "vaultId", Text, _, 0)                                                                  \
    X(id, setId, "id", Text, _, 0)                                                                                 \
    X(tick, setTick, "tick", Int, _, 0)
class VaultTransactionState : public Record {
    QV_RECORD(VaultTransactionState, Record, QV_FIELDS_VaultTransactionState)
};

// One member of the per-vault map: the vault id and its marker.
#define QV_FIELDS_VaultTransactionStateByVault(X)                                                                  \
    X(key, setKey, "key", Text, _, 0)                                                                              \
    X(state, setState, "state", Record, VaultTransactionState, 0)
class VaultTransactionStateByVault : public Record {
    QV_RECORD(VaultTransactionStateByVault, Record, QV_FIELDS_VaultTransactionStateByVault)
};

// The change counters of a cloud data source.
#define QV_FIELDS_TransactionStates(X)                                                                             \
    X(vaults, setVaults, "vaults", RecordList, VaultTransactionStateByVault, KeyedObject)                          \
    X(system, setSystem, "system", Record, VarnexTransactionState, 0)
class TransactionStates : public Record {
    QV_RECORD(TransactionStates, Record, QV_FIELDS_TransactionStates)

    // The marker of a vault; null when there is none.
    const VaultTransactionState* vault(const QString& vaultId) const;
};

} // namespace models
