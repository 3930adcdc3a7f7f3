#include "models/ostrel/OstrelOtpInfo.h"

namespace models {

QV_DEFINE_RECORD(OstrelOtpInfo, QV_FIELDS_OstrelOtpInfo, .keyLookup = RecordOptions::KeyLookup::Exact)

} // namespace models
