#include "models/ostrel/OstrelVault.h"
#include "models/RecordDefaults.h"
#include "models/RecordRules.h"

#include <algorithm>

namespace models {

namespace {
const char* const kReadDefaults = R"({"name": "", "description": "", "hasCustomImage": false, "idString": "", "isPrivate": false, "repositorySettingsValue": "", "selected": false, "hasSecurityProvider": false, "imageBytes": "", "imageName": "", "isAllowedOffline": true, "modifiedLoggedUserName": "", "modifiedUserName": "", "isLocked": false, "image": "", "sortPriority": 0})";
} // namespace

QV_DEFINE_RECORD(OstrelVault, QV_FIELDS_OstrelVault, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(OstrelVault, .readDefaults = kReadDefaults, .newDefaults = kReadDefaults)

namespace {

OstrelVault fixedVault(const char* id, const QString& name)
{
    auto vault = newRecord<OstrelVault>();
    vault.setId(QString::fromLatin1(id));
    vault.setName(name);
    return vault;
}

bool holdsPamContent(const RepositorySettings* settings)
{
    return settings && (settings->vaultType() == 2 || settings->vaultContentType() == VaultContentType::PAM);
}

} // namespace

OstrelVault OstrelVault::systemVault()
{
    return fixedVault(kSystemVaultId, QStringLiteral("System Vault"));
}

OstrelVault OstrelVault::empty()
{
    return fixedVault(kEmptyVaultId, QString(QLatin1String("")));
}

bool OstrelVault::isSystemVault() const
{
    return id() == QLatin1String(kSystemVaultId);
}

bool OstrelVault::isPamVault() const
{
    if (pamVaultsMergeSupported().value_or(false))
        return false;
    return holdsPamContent(repositorySettings());
}

bool OstrelVault::hasPamContentBadge() const
{
    return holdsPamContent(repositorySettings());
}

bool OstrelVault::isOwnUserVault(const OstrelAccountInfoEntity* user) const
{
    if (!user)
        return false;
    if (isPrivate().value_or(false))
        return true;
    const RepositorySettings* settings = repositorySettings();
    const auto owners = settings ? settings->vaultOwnerUsersAndRolesIDs() : std::nullopt;
    const auto userId = user->id();
    if (!owners || !userId)
        return false;
    return std::any_of(owners->begin(), owners->end(), [&](const std::optional<QString>& owner) { return owner == userId; });
}

} // namespace models
