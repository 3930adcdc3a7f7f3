#pragma once

#include "models/RecordMacros.h"

namespace models {

// One further contact linked to an entry ("OtherContactLinkList").
#define QV_FIELDS_ContactLinkItem(X) \
    X(contactLinkCustom, setContactLinkCustom, "ContactLinkCustom", Text,    _, Resolve) \
    X(contactLinkID,     setContactLinkID,     "ContactLinkID",     Text,    _, 0) \
    X(description,       setDescription,       "Description",       Text,    _, Resolve) \
    X(id,                setId,                "Id",                Text,    _, Resolve) \
    X(unknownProperties, setUnknownProperties, "UnknownProperties", RawList, _, 0)

class ContactLinkItem : public Record {
    QV_RECORD(ContactLinkItem, Record, QV_FIELDS_ContactLinkItem)
};

} // namespace models
