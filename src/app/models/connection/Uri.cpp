#include "models/connection/Uri.h"

namespace models {

QV_DEFINE_RECORD(Uri, QV_FIELDS_Uri)

} // namespace models
