#include "models/ostrel/OstrelNextAction.h"

namespace models {

QV_DEFINE_RECORD(OstrelNextAction, QV_FIELDS_OstrelNextAction, .keyLookup = RecordOptions::KeyLookup::Exact)

} // namespace models
