#include "models/Attachment.h"

namespace models {

QV_DEFINE_RECORD(AttachmentMetaData, QV_FIELDS_AttachmentMetaData, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_DEFINE_RECORD(Attachment, QV_FIELDS_Attachment, .keyLookup = RecordOptions::KeyLookup::Exact)

} // namespace models
