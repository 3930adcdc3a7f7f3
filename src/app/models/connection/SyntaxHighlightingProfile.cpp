#include "models/connection/SyntaxHighlightingProfile.h"

namespace models {

QV_DEFINE_RECORD(SyntaxHighlightingProfile, QV_FIELDS_SyntaxHighlightingProfile)

} // namespace models
