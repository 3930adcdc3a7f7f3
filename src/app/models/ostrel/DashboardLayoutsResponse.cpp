#include "models/ostrel/DashboardLayoutsResponse.h"

namespace models {

QV_DEFINE_RECORD(DashboardLayoutsResponse, QV_FIELDS_DashboardLayoutsResponse, .keyLookup = RecordOptions::KeyLookup::Exact)

} // namespace models
