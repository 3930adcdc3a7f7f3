#include "models/connection/SyntaxHighlightingItem.h"

namespace models {

QV_DEFINE_RECORD(SyntaxHighlightingItem, QV_FIELDS_SyntaxHighlightingItem)

} // namespace models
