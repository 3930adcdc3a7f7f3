#include "models/ostrel/SecurityPermissionEntity.h"

namespace models {

namespace {
const char* const kReadDefaults = R"({"allowedUsersAndRoles": [], "permission": 0, "resolutionMode": 0})";
} // namespace

QV_DEFINE_RECORD(SecurityPermissionEntity, QV_FIELDS_SecurityPermissionEntity, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(SecurityPermissionEntity, .readDefaults = kReadDefaults, .newDefaults = kReadDefaults)

SecurityPermissionEntity SecurityPermissionEntity::make(TextList allowedUsersAndRoles, SecurityRoleRight permission,
                                                       SecurityRoleOverride resolutionMode)
{
    SecurityPermissionEntity entity;
    entity.setAllowedUsersAndRoles(std::move(allowedUsersAndRoles));
    entity.setPermission(permission);
    entity.setResolutionMode(resolutionMode);
    return entity;
}

} // namespace models
