#include "models/ostrel/SearchEngineConditionGroup.h"

namespace models {

QV_DEFINE_RECORD(SearchEngineConditionGroup, QV_FIELDS_SearchEngineConditionGroup, .keyLookup = RecordOptions::KeyLookup::Exact)

} // namespace models
