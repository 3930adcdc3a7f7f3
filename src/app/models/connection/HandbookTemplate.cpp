#include "models/connection/HandbookTemplate.h"

namespace models {

QV_DEFINE_RECORD(HandbookTemplate, QV_FIELDS_HandbookTemplate)

} // namespace models
