#include "models/ostrel/ConnectionLogEntity.h"

namespace models::server {

QV_DEFINE_RECORD(ConnectionLogEntity, QV_FIELDS_ConnectionLogEntity, .keyLookup = RecordOptions::KeyLookup::Exact)

} // namespace models::server
