#include "models/ostrel/ConnectionAttachment.h"

namespace models {

QV_DEFINE_RECORD(ConnectionAttachment, QV_FIELDS_ConnectionAttachment, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(ConnectionAttachment, .required = {"content"})

ConnectionAttachment ConnectionAttachment::forEntries(const std::optional<QString>& senderUserId,
                                                      const QStringList& connectionIds, const QString& repositoryId,
                                                      std::optional<QString> title)
{
    ConnectionAttachmentContent content;
    content.setBaseConnectionsInfos(RecordList());
    TextList ids;
    for (const auto& id : connectionIds)
        ids.append(id);
    content.setConnectionIds(ids);
    content.setMessage(QString(""));
    content.setRepositoryId(repositoryId);

    ConnectionAttachment attachment;
    attachment.setType(SecureAttachmentType::PrivateConnection);
    attachment.setSenderUserId(senderUserId);
    attachment.setTitle(std::move(title));
    attachment.setContent(content);
    return attachment;
}

} // namespace models
