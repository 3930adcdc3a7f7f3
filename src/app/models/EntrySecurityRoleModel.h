#pragma once

#include "models/AuthenticatedUser.h"
#include "models/EntryPermission.h"

#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace models {

// A user or a group of the data source, as the entry security editor offers them.
using SecurityMember = std::variant<User, Group>;

// One role of the security editor of a cloud entry: who can be assigned, who is, and
// the role with its permission set.
struct EntrySecurityRoleModel {
    // The name of the role that holds the members with their own permission sets.
    static constexpr const char* kCustomRoleName = "lblPermissionRoleCustoms";

    QList<SecurityMember> available;
    QList<SecurityMember> assigned;
    EntryRole role;

    // The custom role: no id, and a permission that only lets its members see the entry.
    static EntrySecurityRoleModel custom(QList<SecurityMember> available, QList<SecurityMember> assigned);

    static std::optional<QString> memberId(const SecurityMember& member);
    static std::optional<QString> memberName(const SecurityMember& member);
};

} // namespace models
