#include "models/EntrySecurityRoleModel.h"

namespace models {

EntrySecurityRoleModel EntrySecurityRoleModel::custom(QList<SecurityMember> available, QList<SecurityMember> assigned)
{
    EntrySecurityRoleModel model;
    model.available = std::move(available);
    model.assigned = std::move(assigned);
    model.role.setName(QString::fromLatin1(kCustomRoleName));
    EntryPermission permission;
    permission.setViewEntries(true);
    model.role.setPermission(permission);
    return model;
}

std::optional<QString> EntrySecurityRoleModel::memberId(const SecurityMember& member)
{
    return std::visit([](const auto& m) { return m.id(); }, member);
}

std::optional<QString> EntrySecurityRoleModel::memberName(const SecurityMember& member)
{
    return std::visit([](const auto& m) { return m.name(); }, member);
}

} // namespace models
