#pragma once

#include "models/EnumType.h"

#include <optional>

namespace models {

// What a data source allows in secure messages; its settings carry the member's position.
#define QV_ENUM_SecureMessagePermission(X) X(MessagesWithAttachments, 0) X(MessagesWithoutAttachments, 1) X(NoMessages, 2)
QV_DECLARE_ENUM(SecureMessagePermission)

// The permission a stored position stands for: none, or one outside the table, allows
// messages with attachments.
inline SecureMessagePermission secureMessagePermissionAt(std::optional<qint64> position)
{
    return position && *position >= 1 && *position <= 2 ? static_cast<SecureMessagePermission>(*position)
                                                         : SecureMessagePermission::MessagesWithAttachments;
}

} // namespace models
