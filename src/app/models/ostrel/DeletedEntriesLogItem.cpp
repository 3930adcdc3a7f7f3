#include "models/ostrel/DeletedEntriesLogItem.h"

namespace models {

QV_DEFINE_RECORD(DeletedEntriesLogItem, QV_FIELDS_DeletedEntriesLogItem, .keyLookup = RecordOptions::KeyLookup::Exact)

} // namespace models
