#include "models/ostrel/CheckOutParameters.h"

namespace models {

QV_DEFINE_RECORD(CheckOutParameters, QV_FIELDS_CheckOutParameters, .keyLookup = RecordOptions::KeyLookup::Exact)

} // namespace models
