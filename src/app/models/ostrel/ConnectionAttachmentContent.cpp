#include "models/ostrel/ConnectionAttachmentContent.h"

namespace models {

QV_DEFINE_RECORD(ConnectionAttachmentContent, QV_FIELDS_ConnectionAttachmentContent, .keyLookup = RecordOptions::KeyLookup::Exact)

} // namespace models
