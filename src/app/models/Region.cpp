#include "models/Region.h"

namespace models {

QV_DEFINE_RECORD(Region, QV_FIELDS_Region, .keyLookup = RecordOptions::KeyLookup::Exact)

} // namespace models
