#pragma once

#include "core/JsonFwd.h"
#include "models/enums/OstrelAdministrativePermission.h"
#include "models/enums/OstrelAdministrativeRoleAssignmentScopeType.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace models {

// The permission a server code names, if any (the first member with that code).
std::optional<OstrelAdministrativePermission> administrativePermissionFromValue(qint64 value);
// The scope a server code names; a code of no scope is global.
OstrelAdministrativeRoleAssignmentScopeType scopeTypeFromValue(qint64 value);

// One administrative permission granted to the signed-in server user, globally or on one
// resource, possibly until an end date.
struct AdministrativePermissionAssignment {
    OstrelAdministrativePermission permission = OstrelAdministrativePermission::toBeDetermined;
    OstrelAdministrativeRoleAssignmentScopeType scopeType = OstrelAdministrativeRoleAssignmentScopeType::global;
    std::optional<QString> resourceId;
    std::optional<QDateTime> endDateUtc; // none: the grant never ends
    QString roleAssignmentId;            // "" when unknown
    std::optional<QString> grantReason;

    // The grant counts at `nowMs` (UTC milliseconds): it has no end, or ends later.
    bool isActiveAt(qint64 nowMs) const;

    // Reads one element of the server's list. Server answers carry permissions this client
    // may not know: an element whose "permission" is no integer code of a known permission
    // gives none, an unknown or missing scope is global, and an end date that is not an
    // ISO 8601 text gives no end. Texts of another JSON type fail with RecordReadError.
    static std::optional<AdministrativePermissionAssignment> fromJson(const Json& json);

    bool operator==(const AdministrativePermissionAssignment&) const = default;
};

// The server's answer listing the signed-in user's administrative permissions.
struct CurrentUserPermissionsResponse {
    QList<AdministrativePermissionAssignment> activePermissions;

    // Keeps the elements of "activePermissions" that are objects naming a known permission,
    // in order; anything else there, or no list, gives an empty list.
    static CurrentUserPermissionsResponse fromJson(const Json& json);
    bool isEmpty() const { return activePermissions.isEmpty(); }
};

} // namespace models
