#include "models/connection/HandbookStyleSheet.h"

namespace models {

QV_DEFINE_RECORD(HandbookStyleSheet, QV_FIELDS_HandbookStyleSheet)

} // namespace models
