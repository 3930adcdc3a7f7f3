#include "models/Audit.h"

namespace models {

QV_DEFINE_RECORD(Audit, QV_FIELDS_Audit, .keyLookup = RecordOptions::KeyLookup::Exact, .writeNulls = false)

} // namespace models
