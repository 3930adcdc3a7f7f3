#include "models/PamAccessHelper.h"

#include "core/Translate.h"

#include <QStringList>

namespace models {

namespace {
bool hasId(const std::optional<QString>& id) { return id && !id->isEmpty(); }
} // namespace

void PamServerPolicy::seed(const std::optional<QString>& dataSourceId, const OstrelPrivateWebInstanceInfo* info,
                           const std::optional<QString>& serverVersion)
{
    if (!hasId(dataSourceId))
        return;
    if (!info) {
        m_allowed.remove(*dataSourceId);
        return;
    }
    m_allowed.insert(*dataSourceId, PamAccessHelper::serverAllowsPamFor(*info, serverVersion));
}

void PamServerPolicy::clear(const std::optional<QString>& dataSourceId)
{
    if (hasId(dataSourceId))
        m_allowed.remove(*dataSourceId);
}

bool PamServerPolicy::serverAllowsPam(const std::optional<QString>& dataSourceId) const
{
    if (!hasId(dataSourceId))
        return true;
    return m_allowed.value(*dataSourceId, true);
}

QMap<QString, bool> PamServerPolicy::snapshot() const
{
    QMap<QString, bool> copy;
    for (auto it = m_allowed.cbegin(); it != m_allowed.cend(); ++it)
        copy.insert(it.key(), it.value());
    return copy;
}

void PamServerPolicy::restore(const QMap<QString, bool>& records)
{
    m_allowed.clear();
    for (auto it = records.cbegin(); it != records.cend(); ++it)
        m_allowed.insert(it.key(), it.value());
}

bool PamAccessHelper::serverAtLeast(const std::optional<QString>& serverVersion, const QString& minimum)
{
    if (!serverVersion || serverVersion->isEmpty())
        return true;
    const QStringList have = serverVersion->split(QLatin1Char('.'));
    const QStringList want = minimum.split(QLatin1Char('.'));
    for (qsizetype i = 0; i < want.size(); ++i) {
        const qint64 wanted = want[i].toLongLong();
        const qint64 part = i < have.size() ? have[i].toLongLong() : 0; // no number: 0
        if (part != wanted)
            return part > wanted;
    }
    return true;
}

bool PamAccessHelper::serverAllowsPamFor(const OstrelPrivateWebInstanceInfo& info,
                                         const std::optional<QString>& serverVersion)
{
    if (!serverAtLeast(serverVersion, kPolicyVersion))
        return true;
    if (info.pamUsagePoliciesEnabled() != true)
        return true;
    const Json applications = info.pamUsageAvailableApplications();
    if (!applications.is_array())
        return false;
    for (const auto& item : applications)
        if (item.is_number_integer() && item.get<qint64>() == kApplicationNumber)
            return true;
    return false;
}

bool PamAccessHelper::isVaultPamEligible(const OstrelVault* vault)
{
    if (!vault)
        return false;
    if (vault->isPamVault())
        return true;
    const RepositorySettings* settings = vault->repositorySettings();
    return settings && settings->vaultSecurityLevel() == 1;
}

std::optional<QString> PamAccessHelper::unavailableReasonKey(const PamServerPolicy& policy, const OstrelVault* vault,
                                                             const std::optional<QString>& dataSourceId)
{
    if (!policy.serverAllowsPam(dataSourceId))
        return kServerRefusesKey;
    if (!isVaultPamEligible(vault))
        return kVaultNotEligibleKey;
    return std::nullopt;
}

bool PamAccessHelper::canUsePamInVault(const PamServerPolicy& policy, const OstrelVault* vault,
                                       const std::optional<QString>& dataSourceId)
{
    return !unavailableReasonKey(policy, vault, dataSourceId);
}

bool PamAccessHelper::canUsePamSecrets(const PamServerPolicy& policy, const OstrelVault* vault,
                                       const std::optional<QString>& dataSourceId, bool checkedOutByCurrentUser,
                                       bool checkoutRequired)
{
    if (!canUsePamInVault(policy, vault, dataSourceId))
        return false;
    return !checkoutRequired || checkedOutByCurrentUser;
}

std::optional<QString> PamAccessHelper::unavailableReasonMessage(const PamServerPolicy& policy, const OstrelVault* vault,
                                                                 const std::optional<QString>& dataSourceId)
{
    const auto key = unavailableReasonKey(policy, vault, dataSourceId);
    if (!key)
        return std::nullopt;
    return Translate(*key);
}

QString PamAccessHelper::cloudUnavailableMessage() { return Translate(QStringLiteral("NotYetSupported")); }

} // namespace models
