#include "models/ostrel/OstrelOtpCombineInfo.h"

namespace models {

QV_DEFINE_RECORD(OstrelOtpCombineInfo, QV_FIELDS_OstrelOtpCombineInfo, .keyLookup = RecordOptions::KeyLookup::Exact)

} // namespace models
