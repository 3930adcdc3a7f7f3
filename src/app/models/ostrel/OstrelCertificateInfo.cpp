#include "models/ostrel/OstrelCertificateInfo.h"

namespace models {

QV_DEFINE_RECORD(OstrelCertificateInfo, QV_FIELDS_OstrelCertificateInfo, .keyLookup = RecordOptions::KeyLookup::Exact)

} // namespace models
