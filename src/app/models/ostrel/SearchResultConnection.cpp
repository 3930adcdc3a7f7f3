#include "models/ostrel/SearchResultConnection.h"

namespace models {

QV_DEFINE_RECORD(SearchResultConnection, QV_FIELDS_SearchResultConnection, .keyLookup = RecordOptions::KeyLookup::Exact)

} // namespace models
