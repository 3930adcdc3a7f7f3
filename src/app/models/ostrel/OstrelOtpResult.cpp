#include "models/ostrel/OstrelOtpResult.h"

namespace models {

QV_DEFINE_RECORD(OstrelOtpResult, QV_FIELDS_OstrelOtpResult, .keyLookup = RecordOptions::KeyLookup::Exact)

} // namespace models
