#include "models/SampleRecords.h"

namespace models::sample {

QV_DEFINE_RECORD(Tag, QV_FIELDS_Tag)
QV_DEFINE_RECORD(Sample, QV_FIELDS_Sample)
QV_DEFINE_RECORD(SampleMac, QV_FIELDS_SampleMac)
QV_DEFINE_RECORD(Bare, QV_FIELDS_Bare)
QV_DEFINE_RECORD(Compact, QV_FIELDS_Compact, .keyLookup = RecordOptions::KeyLookup::Exact, .writeNulls = false)
QV_DEFINE_RECORD(Codes, QV_FIELDS_Codes)
QV_DEFINE_RECORD(Node, QV_FIELDS_Node, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(Node, .readDefaults = R"({"id": "", "count": 0, "shade": 2, "visible": true, "sources": {},
                                     "children": []})",
                 .newDefaults = R"({"shade": 1, "visible": true})", .maxSameTypeNesting = 40)

} // namespace models::sample
