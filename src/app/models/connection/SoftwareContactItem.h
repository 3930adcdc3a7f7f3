#pragma once

#include "models/RecordMacros.h"

namespace models {

// One contact of a software licence ("SoftwareContacts", "SoftwareContactsList").
#define QV_FIELDS_SoftwareContactItem(X) \
    X(contactID,         setContactID,         "ContactID",         Text,    _, Resolve) \
    X(description,       setDescription,       "Description",       Text,    _, Resolve) \
    X(license,           setLicense,           "License",           Text,    _, Resolve|Secret) \
    X(name,              setName,              "Name",              Text,    _, Resolve) \
    X(safeLicense,       setSafeLicense,       "SafeLicense",       Text,    _, Resolve|Secret) \
    X(unknownProperties, setUnknownProperties, "UnknownProperties", RawList, _, 0)

class SoftwareContactItem : public Record {
    QV_RECORD(SoftwareContactItem, Record, QV_FIELDS_SoftwareContactItem)
};

} // namespace models
