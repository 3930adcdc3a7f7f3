#include "models/ostrel/ExpiringPartialConnectionsSummary.h"

namespace models {

QV_DEFINE_RECORD(ExpiringPartialConnectionsSummary, QV_FIELDS_ExpiringPartialConnectionsSummary, .keyLookup = RecordOptions::KeyLookup::Exact)

} // namespace models
