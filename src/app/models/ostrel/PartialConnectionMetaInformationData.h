#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/connection/ConnectionMetaInformation.h"
#include "models/ostrel/SensitiveItem.h"

namespace models {

// The meta-information part of a server tree node. The entry's meta information keeps its
// own capitalised keys inside.
#define QV_FIELDS_PartialConnectionMetaInformationData(X) \
    X(metaInformation,     setMetaInformation,     "metaInformation",     Record,        ConnectionMetaInformation,             0) \
    X(contactPasswordItem, setContactPasswordItem, "contactPasswordItem", Record,        SensitiveItem,                         0) \
    X(vendorLinkUsername,  setVendorLinkUsername,  "vendorLinkUsername",  Text,          _,                                     0)
class PartialConnectionMetaInformationData : public Record {
    QV_RECORD(PartialConnectionMetaInformationData, Record, QV_FIELDS_PartialConnectionMetaInformationData)
};

} // namespace models
