#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"

namespace models {

// A directory group of a privileged account.
#define QV_FIELDS_PamExternalGroup(X) \
    X(distinguishedName, setDistinguishedName, "DistinguishedName", Text, _, Resolve) \
    X(domainName,        setDomainName,        "DomainName",        Text, _, Resolve) \
    X(externalId,        setExternalId,        "ExternalId",        Text, _, Resolve) \
    X(name,              setName,              "Name",              Text, _, Resolve)

class PamExternalGroup : public Record {
    QV_RECORD(PamExternalGroup, Record, QV_FIELDS_PamExternalGroup)
};

} // namespace models
