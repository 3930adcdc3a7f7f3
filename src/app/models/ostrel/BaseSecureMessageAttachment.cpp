#include "models/ostrel/BaseSecureMessageAttachment.h"

namespace models {

QV_DEFINE_RECORD(BaseSecureMessageAttachment, QV_FIELDS_BaseSecureMessageAttachment,
                 .keyLookup = RecordOptions::KeyLookup::Exact)

} // namespace models
