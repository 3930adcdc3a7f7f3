#include "models/HandbookPage.h"

namespace models {

QV_DEFINE_RECORD(HandbookPage, QV_FIELDS_HandbookPage, .keyLookup = RecordOptions::KeyLookup::Exact)

} // namespace models
