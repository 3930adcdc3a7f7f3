#include "models/ostrel/PamCheckoutPolicy.h"

namespace models::server {

QV_DEFINE_RECORD(PamCheckoutPolicy, QV_FIELDS_PamCheckoutPolicy, .keyLookup = RecordOptions::KeyLookup::Exact)

} // namespace models::server
