#include "models/ostrel/AdministrativePermissionAssignment.h"

#include "core/DateTime.h"
#include "core/Json.h"
#include "models/RecordReadError.h"

#include <cmath>

namespace models {

std::optional<OstrelAdministrativePermission> administrativePermissionFromValue(qint64 value)
{
    const EnumMember* member = enumTypeOf<OstrelAdministrativePermission>().memberOf(value);
    return member ? std::optional(static_cast<OstrelAdministrativePermission>(member->code)) : std::nullopt;
}

OstrelAdministrativeRoleAssignmentScopeType scopeTypeFromValue(qint64 value)
{
    const EnumMember* member = enumTypeOf<OstrelAdministrativeRoleAssignmentScopeType>().memberOf(value);
    return member ? static_cast<OstrelAdministrativeRoleAssignmentScopeType>(member->code)
                  : OstrelAdministrativeRoleAssignmentScopeType::global;
}

bool AdministrativePermissionAssignment::isActiveAt(qint64 nowMs) const
{
    return !endDateUtc || endDateUtc->toMSecsSinceEpoch() > nowMs;
}

namespace {

// An integral JSON number as an integer; none for anything else (a fraction included).
std::optional<qint64> integerOf(const Json& value)
{
    if (value.is_number_integer())
        return value.get<qint64>();
    if (value.is_number_float()) {
        const double d = value.get<double>();
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 9.0e15)
            return qint64(d);
    }
    return std::nullopt;
}

std::optional<QString> optionalText(const Json& json, const char* key)
{
    const auto it = json.find(key);
    if (it == json.end() || it->is_null())
        return std::nullopt;
    if (!it->is_string())
        throw RecordReadError(RecordReadError::Kind::Type, key, "expected a text or null");
    return QString::fromStdString(it->get<std::string>());
}

} // namespace

std::optional<AdministrativePermissionAssignment> AdministrativePermissionAssignment::fromJson(const Json& json)
{
    if (!json.is_object())
        return std::nullopt;
    const auto permissionIt = json.find("permission");
    const std::optional<qint64> code = permissionIt == json.end() ? std::nullopt : integerOf(*permissionIt);
    const auto permission = code ? administrativePermissionFromValue(*code) : std::nullopt;
    if (!permission)
        return std::nullopt;

    AdministrativePermissionAssignment assignment;
    assignment.permission = *permission;
    const auto scopeIt = json.find("scopeType");
    const std::optional<qint64> scope = scopeIt == json.end() ? std::nullopt : integerOf(*scopeIt);
    assignment.scopeType = scope ? scopeTypeFromValue(*scope) : OstrelAdministrativeRoleAssignmentScopeType::global;

    const auto endIt = json.find("endDateUtc");
    if (endIt != json.end() && endIt->is_string() && !endIt->get_ref<const std::string&>().empty()) {
        try {
            assignment.endDateUtc = DateTime::parse(std::string_view(endIt->get_ref<const std::string&>())).toQDateTime().toUTC();
        } catch (const DateTimeFormatError&) {
            // An end the client cannot read is no end date.
        }
    }
    assignment.resourceId = optionalText(json, "resourceId");
    assignment.grantReason = optionalText(json, "grantReason");
    assignment.roleAssignmentId = optionalText(json, "roleAssignmentId").value_or(QString(QLatin1String("")));
    return assignment;
}

CurrentUserPermissionsResponse CurrentUserPermissionsResponse::fromJson(const Json& json)
{
    CurrentUserPermissionsResponse response;
    if (!json.is_object())
        return response;
    const auto it = json.find("activePermissions");
    if (it == json.end() || !it->is_array())
        return response;
    for (const Json& element : *it) {
        if (auto assignment = AdministrativePermissionAssignment::fromJson(element))
            response.activePermissions.append(std::move(*assignment));
    }
    return response;
}

} // namespace models
