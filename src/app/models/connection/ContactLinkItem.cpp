#include "models/connection/ContactLinkItem.h"

namespace models {

QV_DEFINE_RECORD(ContactLinkItem, QV_FIELDS_ContactLinkItem)

} // namespace models
