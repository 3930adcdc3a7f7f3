// The server's list of the signed-in user's administrative permissions, read the lenient
// way the client reads it, then asked every check.
#include "FuzzTarget.h"

#include "core/Clock.h"
#include "core/OutsideJson.h"
#include "models/RecordReadError.h"
#include "models/ostrel/OstrelEffectivePermissions.h"

QUENDUVAR_FUZZ_TARGET(permission_grants)
{
    const OutsideJson::Result parsed = OutsideJson::parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!parsed.ok())
        return 0;
    models::CurrentUserPermissionsResponse response;
    try {
        response = models::CurrentUserPermissionsResponse::fromJson(parsed.value);
    } catch (const models::RecordReadError&) {
        return 0;
    }
    for (const auto& assignment : response.activePermissions) {
        if (!models::enumTypeOf<models::OstrelAdministrativePermission>().contains(qint64(assignment.permission)))
            fuzz::fail("an assignment names no known permission");
    }
    const models::OstrelEffectivePermissions permissions(response.activePermissions, {});
    for (const auto& assignment : response.activePermissions) {
        const bool global = permissions.has(assignment.permission);
        if (global && !permissions.hasGlobalOrAnyScoped(assignment.permission))
            fuzz::fail("a global grant does not count on any vault");
        (void)permissions.hasOnResource(assignment.permission, assignment.resourceId.value_or(QString()));
    }
    return 0;
}
