#pragma once

#include "models/DecryptedAttachment.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace models::cloud {

// What the attachment pages of a cloud entry need: the decrypted attachments, the two
// rights, and how a change is reported back to the page that opened them. Callbacks
// compare by identity; the attachment list element by element, in order.
class AttachmentArguments {
public:
    using CountCallback = std::function<void(qint64)>;
    using ChangedCallback = std::function<void()>;

    AttachmentArguments() = default;
    AttachmentArguments(QList<DecryptedAttachment> attachments, std::optional<bool> canManageAttachments,
                        std::optional<bool> canViewSensitive,
                        std::shared_ptr<CountCallback> onUpdateAttachmentCount = nullptr,
                        std::shared_ptr<ChangedCallback> onAttachmentsChanged = nullptr)
        : canManageAttachments(canManageAttachments), canViewSensitive(canViewSensitive),
          onUpdateAttachmentCount(std::move(onUpdateAttachmentCount)),
          onAttachmentsChanged(std::move(onAttachmentsChanged)), attachments_(std::move(attachments))
    {
    }

    // Read-only once given.
    const QList<DecryptedAttachment>& attachments() const { return attachments_; }

    std::optional<bool> canManageAttachments;
    std::optional<bool> canViewSensitive;
    std::shared_ptr<CountCallback> onUpdateAttachmentCount;
    std::shared_ptr<ChangedCallback> onAttachmentsChanged;

    bool operator==(const AttachmentArguments& other) const;
    // "AttachmentArguments(attachments: [...], canManageAttachments: ..., ...)"; the
    // attachments show as their type and id only.
    QString toString() const;
    size_t hash(size_t seed = 0) const;

private:
    QList<DecryptedAttachment> attachments_;
};

} // namespace models::cloud
