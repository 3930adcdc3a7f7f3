#include "models/ostrel/Issue.h"

namespace models {

QV_DEFINE_RECORD(Issue, QV_FIELDS_Issue, .keyLookup = RecordOptions::KeyLookup::Exact)

} // namespace models
