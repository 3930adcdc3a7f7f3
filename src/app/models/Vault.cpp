#include "models/Vault.h"

namespace models {

namespace {
constexpr auto kExact = RecordOptions::KeyLookup::Exact;
}

QV_DEFINE_RECORD(PAMVaultConfigurations, QV_FIELDS_PAMVaultConfigurations, .keyLookup = kExact)
QV_DEFINE_RECORD(Vault, QV_FIELDS_Vault, .keyLookup = kExact)
QV_DEFINE_RECORD(AtelionVault, QV_FIELDS_AtelionVault, .keyLookup = kExact)

bool Vault::isOwnUserVault(const std::optional<QString>& userVaultId) const
{
    return userVaultId && type() == kUserVault && id() == *userVaultId;
}

bool Vault::isOfflineEligible() const
{
    if (const auto allowed = isAllowedOffline())
        return *allowed;
    return vaultContentType() != VaultContentType::PAM && type() != kRestrictedOfflineVault;
}

AtelionVault AtelionVault::of(const Vault& vault)
{
    AtelionVault out;
    out.setId(vault.id());
    out.setName(vault.name());
    return out;
}

} // namespace models
