#include "models/ostrel/UserNotification.h"

namespace models {

QV_DEFINE_RECORD(UserNotification, QV_FIELDS_UserNotification, .keyLookup = RecordOptions::KeyLookup::Exact)

} // namespace models
