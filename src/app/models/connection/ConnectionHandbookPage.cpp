#include "models/connection/ConnectionHandbookPage.h"

namespace models {

QV_DEFINE_RECORD(ConnectionHandbookPage, QV_FIELDS_ConnectionHandbookPage)

} // namespace models
