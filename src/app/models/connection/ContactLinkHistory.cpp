#include "models/connection/ContactLinkHistory.h"

namespace models {

// Its resolved twin carries nothing: a resolved history item is all null.
QV_DEFINE_RECORD(ContactLinkHistory, QV_FIELDS_ContactLinkHistory, .twinCarriesNothing = true)

} // namespace models
