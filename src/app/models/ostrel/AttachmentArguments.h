#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace models::server {

// What a server entry's attachments page is allowed to do, and how it reports a changed
// attachment count to the page that opened it. The callback compares by identity.
struct AttachmentArguments {
    std::optional<bool> canViewAttachments;
    std::optional<bool> canManageAttachments;
    std::shared_ptr<std::function<void(qint64)>> onUpdateAttachmentCount;

    bool operator==(const AttachmentArguments&) const = default;
    QString toString() const;
    size_t hash(size_t seed = 0) const;
};

} // namespace models::server
