#include "models/ostrel/BaseConnectionInfo.h"

namespace models::server {

QV_DEFINE_RECORD(BaseConnectionInfo, QV_FIELDS_BaseConnectionInfo, .keyLookup = RecordOptions::KeyLookup::Exact)

} // namespace models::server
