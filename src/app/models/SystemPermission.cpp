#include "models/SystemPermission.h"

#include "models/AuthenticatedUser.h"

namespace models {

namespace {
constexpr auto kExact = RecordOptions::KeyLookup::Exact;
}

QV_DEFINE_RECORD(SystemPermission, QV_FIELDS_SystemPermission, .keyLookup = kExact)
QV_DEFINE_RECORD(SystemPermissionAssignment, QV_FIELDS_SystemPermissionAssignment, .keyLookup = kExact)
QV_DEFINE_RECORD(SystemPermissions, QV_FIELDS_SystemPermissions, .keyLookup = kExact)
QV_DEFINE_RECORD(PamHeartbeat, QV_FIELDS_PamHeartbeat, .keyLookup = kExact)
QV_DEFINE_RECORD(PamConfigurations, QV_FIELDS_PamConfigurations, .keyLookup = kExact)

bool SystemPermission::flagAt(int index) const
{
    return getBool(index).value_or(false);
}

void SystemPermission::setFlagAt(int index, bool value)
{
    putBool(index, value);
}

bool SystemPermission::hasAdminPermission() const
{
    for (int i = 0; i < kFlagCount; ++i)
        if (i != f_manageGlobalImages && flagAt(i))
            return true;
    return false;
}

const SystemPermissionAssignment* SystemPermissions::find(const RecordList* map, const QString& id)
{
    if (!map)
        return nullptr;
    for (const auto& box : *map) {
        const auto* assignment = box.as<SystemPermissionAssignment>();
        if (assignment && assignment->key() == id)
            return assignment;
    }
    return nullptr;
}

bool SystemPermissions::userHasAtLeastOneAdminPermission(const std::optional<QString>& userId,
                                                         const QList<Group>& groups) const
{
    if (!userId)
        return false;
    if (const auto* own = find(users(), *userId))
        return own->permission() && own->permission()->hasAdminPermission();
    const Group* first = nullptr;
    for (const Group& group : groups) {
        const auto members = group.userIds();
        if (members && members->contains(std::optional<QString>(*userId))) {
            first = &group;
            break;
        }
    }
    if (!first || !first->id())
        return false;
    const auto* entry = find(this->groups(), *first->id());
    return entry && entry->permission() && entry->permission()->hasAdminPermission();
}

} // namespace models
