#include "models/TransactionStates.h"

namespace models {

namespace {
constexpr auto kExact = RecordOptions::KeyLookup::Exact;
}

QV_DEFINE_RECORD(VarnexTransactionState, QV_FIELDS_VarnexTransactionState, .keyLookup = kExact)
QV_DEFINE_RECORD(VaultTransactionState, QV_FIELDS_VaultTransactionState, .keyLookup = kExact)
QV_DEFINE_RECORD(VaultTransactionStateByVault, QV_FIELDS_VaultTransactionStateByVault, .keyLookup = kExact)
QV_DEFINE_RECORD(TransactionStates, QV_FIELDS_TransactionStates, .keyLookup = kExact)

const VaultTransactionState* TransactionStates::vault(const QString& vaultId) const
{
    const RecordList* map = vaults();
    if (!map)
        return nullptr;
    for (const auto& box : *map) {
        const auto* member = box.as<VaultTransactionStateByVault>();
        if (member && member->key() == vaultId)
            return member->state();
    }
    return nullptr;
}

} // namespace models
