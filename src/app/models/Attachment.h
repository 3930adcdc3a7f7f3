#pragma once

#include "models/Audit.h"
#include "models/RecordMacros.h"

namespace models {

// The plain description of a cloud attachment. "passwordKey" is the attachment's own
// key, "dataKey" the file key under the company key: both stay out of text forms.
#define QV_FIELDS_AttachmentMetaData(X)                                                                            \
    X(filename, setFilename, "filename", Text, _, 0)                                                               \
    X(fileSize, setFileSize, "fileSize", Int, _, 0)                                                                \
    X(mimeType, setMimeType, "mimeType", Text, _, 0)                                                               \
    X(name, setName, "name", Text, _, 0)                                                                           \
    X(passwordKey, setPasswordKey, "passwordKey", Text, _, Secret)                                                 \
    X(dataKey, setDataKey, "dataKey", Text, _, Secret)                                                             \
    X(version, setVersion, "version", Int, _, 0)
class AttachmentMetaData : public Record {
    QV_RECORD(AttachmentMetaData, Record, QV_FIELDS_AttachmentMetaData)
};

// A file attached to a cloud entry as the cloud service stores and sends it; "data" is
// the attachment item's JSON encrypted with the company key.
#define QV_FIELDS_Attachment(X)                                                                                    \
    X(audit, setAudit, "audit", Record, Audit, 0)                                                                  \
    X(data, setData, "data", Text, _, Secret)                                                                      \
    X(id, setId, "id", Text, _, 0)                                                                                 \
    X(isTrusted, setIsTrusted, "isTrusted", Bool, _, 0)                                                            \
    X(metadata, setMetadata, "metadata", Record, AttachmentMetaData, 0)
class Attachment : public Record {
    QV_RECORD(Attachment, Record, QV_FIELDS_Attachment)
};

} // namespace models
