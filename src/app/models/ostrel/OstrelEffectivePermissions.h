#pragma once

#include "models/ostrel/AdministrativePermissionAssignment.h"

#include <QDateTime>
#include <QList>
#include <set>

#include <optional>

namespace models {

// When the signed-in user's administrative permissions were last stored, and whether the
// user counts as holding all of them (a server too old to list them reported an
// administrator).
struct OstrelAdministrativePermissionsMeta {
    std::optional<QDateTime> lastSyncAt;
    bool legacyAdminFallback = false;

    static OstrelAdministrativePermissionsMeta neverSynced() { return {}; }
    bool operator==(const OstrelAdministrativePermissionsMeta&) const = default;
};

// The administrative permissions of the signed-in server user, as stored, with the checks
// the views ask. Every check reads the clock (Clock::instance()) at the call, so a grant
// stops counting when it ends, also while the record is alive.
class OstrelEffectivePermissions {
public:
    OstrelEffectivePermissions(QList<AdministrativePermissionAssignment> assignments,
                               OstrelAdministrativePermissionsMeta meta);
    // No assignments, never synced, no administrator fallback: every check answers false.
    static OstrelEffectivePermissions neverSynced();

    const QList<AdministrativePermissionAssignment>& assignments() const { return m_assignments; }
    const OstrelAdministrativePermissionsMeta& meta() const { return m_meta; }
    // The permissions granted globally and not ended now.
    std::set<OstrelAdministrativePermission> globalGrants() const;

    // Held globally (or by the administrator fallback).
    bool has(OstrelAdministrativePermission permission) const;
    // Held globally, or granted on this resource, whatever the grant's scope.
    bool hasOnResource(OstrelAdministrativePermission permission, const QString& resourceId) const;
    // Held globally, or granted on at least one vault.
    bool hasGlobalOrAnyScoped(OstrelAdministrativePermission permission) const;

    bool operator==(const OstrelEffectivePermissions&) const = default;

private:
    bool hasGlobalGrant(OstrelAdministrativePermission permission, qint64 nowMs) const;

    QList<AdministrativePermissionAssignment> m_assignments;
    OstrelAdministrativePermissionsMeta m_meta;
};

// The answer of a folder permission check: the entries of the checked subtree that pass,
// the folders all of whose descendants pass, and the verdict, set last.
struct OstrelFolderPermissionCheckResult {
    std::optional<bool> isAllowed;
    QList<std::optional<QString>> allowedEntryIds;
    QList<std::optional<QString>> allowedFolderIds;

    // A check that allows nothing yet.
    static OstrelFolderPermissionCheckResult result() { return {false, {}, {}}; }
};

} // namespace models
