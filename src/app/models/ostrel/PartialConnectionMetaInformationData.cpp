#include "models/ostrel/PartialConnectionMetaInformationData.h"

namespace models {

QV_DEFINE_RECORD(PartialConnectionMetaInformationData, QV_FIELDS_PartialConnectionMetaInformationData, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(PartialConnectionMetaInformationData, .readDefaults = R"({"vendorLinkUsername": ""})")

} // namespace models
