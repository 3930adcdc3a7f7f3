#include "models/ostrel/OstrelCustomImage.h"

namespace models {

QV_DEFINE_RECORD(OstrelCustomImage, QV_FIELDS_OstrelCustomImage, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(OstrelCustomImage, .readDefaults = R"({"createdAt": "", "createdBy": "", "data": "", "folder": "", "id": "", "imageMD5": "", "name": "", "updatedAt": "", "updatedBy": "", "usageCount": 0})")

} // namespace models
