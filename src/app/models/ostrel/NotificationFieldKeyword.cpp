#include "models/ostrel/NotificationFieldKeyword.h"

namespace models {

QV_DEFINE_RECORD(NotificationFieldKeyword, QV_FIELDS_NotificationFieldKeyword, .keyLookup = RecordOptions::KeyLookup::Exact)

} // namespace models
