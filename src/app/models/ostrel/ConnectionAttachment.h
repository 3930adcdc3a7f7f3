#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/ostrel/BaseSecureMessageAttachment.h"
#include "models/ostrel/ConnectionAttachmentContent.h"

#include <QStringList>

namespace models {

// The entries attached to a secure message: a reference to the chosen entries, which the
// recipient opens through the server. The content is required.
#define QV_FIELDS_ConnectionAttachment(X) \
    X(content, setContent, "content", Record, ConnectionAttachmentContent, 0)
class ConnectionAttachment : public BaseSecureMessageAttachment {
    QV_RECORD(ConnectionAttachment, BaseSecureMessageAttachment, QV_FIELDS_ConnectionAttachment)

public:
    // The attachment a compose view sends for the entries chosen in the multi-vault tree,
    // in selection order: no summaries, an empty message, the vault's id ("" when none).
    static ConnectionAttachment forEntries(const std::optional<QString>& senderUserId, const QStringList& connectionIds,
                                           const QString& repositoryId, std::optional<QString> title = std::nullopt);
};

} // namespace models
