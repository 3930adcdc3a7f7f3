#pragma once

#include "models/connection/ContactLinkItem.h"

namespace models {

// A past contact link: the five keys of ContactLinkItem, then when it ended.
#define QV_FIELDS_ContactLinkHistory(X) \
    X(endDateTime, setEndDateTime, "EndDateTime", DateTime, _, 0)

class ContactLinkHistory : public ContactLinkItem {
    QV_RECORD(ContactLinkHistory, ContactLinkItem, QV_FIELDS_ContactLinkHistory)
};

} // namespace models
