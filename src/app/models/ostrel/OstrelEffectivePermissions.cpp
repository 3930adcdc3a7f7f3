#include "models/ostrel/OstrelEffectivePermissions.h"

#include "core/Clock.h"

#include <algorithm>

namespace models {

using Scope = OstrelAdministrativeRoleAssignmentScopeType;

OstrelEffectivePermissions::OstrelEffectivePermissions(QList<AdministrativePermissionAssignment> assignments,
                                                       OstrelAdministrativePermissionsMeta meta)
    : m_assignments(std::move(assignments)), m_meta(std::move(meta))
{
}

OstrelEffectivePermissions OstrelEffectivePermissions::neverSynced()
{
    return OstrelEffectivePermissions({}, OstrelAdministrativePermissionsMeta::neverSynced());
}

std::set<OstrelAdministrativePermission> OstrelEffectivePermissions::globalGrants() const
{
    const qint64 now = Clock::instance().nowMs();
    std::set<OstrelAdministrativePermission> grants;
    for (const auto& a : m_assignments) {
        if (a.scopeType == Scope::global && a.isActiveAt(now))
            grants.insert(a.permission);
    }
    return grants;
}

bool OstrelEffectivePermissions::hasGlobalGrant(OstrelAdministrativePermission permission, qint64 nowMs) const
{
    return std::any_of(m_assignments.begin(), m_assignments.end(), [&](const AdministrativePermissionAssignment& a) {
        return a.permission == permission && a.scopeType == Scope::global && a.isActiveAt(nowMs);
    });
}

bool OstrelEffectivePermissions::has(OstrelAdministrativePermission permission) const
{
    return m_meta.legacyAdminFallback || hasGlobalGrant(permission, Clock::instance().nowMs());
}

bool OstrelEffectivePermissions::hasOnResource(OstrelAdministrativePermission permission, const QString& resourceId) const
{
    if (m_meta.legacyAdminFallback)
        return true;
    const qint64 now = Clock::instance().nowMs();
    if (hasGlobalGrant(permission, now))
        return true;
    return std::any_of(m_assignments.begin(), m_assignments.end(), [&](const AdministrativePermissionAssignment& a) {
        return a.permission == permission && a.resourceId == resourceId && a.isActiveAt(now);
    });
}

bool OstrelEffectivePermissions::hasGlobalOrAnyScoped(OstrelAdministrativePermission permission) const
{
    if (m_meta.legacyAdminFallback)
        return true;
    const qint64 now = Clock::instance().nowMs();
    if (hasGlobalGrant(permission, now))
        return true;
    return std::any_of(m_assignments.begin(), m_assignments.end(), [&](const AdministrativePermissionAssignment& a) {
        return a.permission == permission && a.scopeType == Scope::repository && a.resourceId && a.isActiveAt(now);
    });
}

} // namespace models
