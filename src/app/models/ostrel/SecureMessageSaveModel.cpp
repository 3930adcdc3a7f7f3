#include "models/ostrel/SecureMessageSaveModel.h"

namespace models {

QV_DEFINE_RECORD(SecureMessageSaveModel, QV_FIELDS_SecureMessageSaveModel, .keyLookup = RecordOptions::KeyLookup::Exact)

} // namespace models
