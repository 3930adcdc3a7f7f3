#include "models/ostrel/OstrelPamCheckoutSummary.h"

namespace models {

QV_DEFINE_RECORD(OstrelPamCheckoutSummary, QV_FIELDS_OstrelPamCheckoutSummary, .keyLookup = RecordOptions::KeyLookup::Exact)

} // namespace models
