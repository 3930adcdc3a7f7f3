#include "models/connection/WebCustomAutoFillHtmlItem.h"

namespace models {

QV_DEFINE_RECORD(WebCustomAutoFillHtmlItem, QV_FIELDS_WebCustomAutoFillHtmlItem)

} // namespace models
