#include "models/AuthenticatedUser.h"

#include "models/SystemSettings.h"

namespace models {

namespace {
constexpr auto kExact = RecordOptions::KeyLookup::Exact;
}

QV_DEFINE_RECORD(UserSettings, QV_FIELDS_UserSettings, .keyLookup = kExact)
QV_DEFINE_RECORD(Group, QV_FIELDS_Group, .keyLookup = kExact)
QV_DEFINE_RECORD(User, QV_FIELDS_User, .keyLookup = kExact)
QV_DEFINE_RECORD(AuthenticatedUser, QV_FIELDS_AuthenticatedUser, .keyLookup = kExact)

Group Group::empty()
{
    Group group;
    group.setId(kEmptyId);
    group.setName(QString());
    group.setDescription(QString());
    group.setUserIds(TextList());
    group.setIsOrganizationMember(false);
    group.setIsSynchronizedToOrganization(false);
    return group;
}

bool AuthenticatedUser::isVarnexOwner(const SystemSettings& settings) const
{
    const Audit* audit = settings.audit();
    const std::optional<QString> creator = audit ? audit->createdBy() : std::nullopt;
    return creator == id();
}

QList<Group> AuthenticatedUser::groupList() const
{
    QList<Group> out;
    if (const RecordList* list = groups())
        for (const auto& box : *list)
            if (const auto* group = box.as<Group>())
                out.append(*group);
    return out;
}

} // namespace models
