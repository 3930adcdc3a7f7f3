#include "models/connection/CustomWidgetFilters.h"

namespace models {

QV_DEFINE_RECORD(CustomWidgetFilters, QV_FIELDS_CustomWidgetFilters)

} // namespace models
