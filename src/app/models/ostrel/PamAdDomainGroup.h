#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"

namespace models {

// A directory group asked for with an elevated check-out.
#define QV_FIELDS_PamAdDomainGroup(X) \
    X(distinguishedName, setDistinguishedName, "distinguishedName", Text,          _,                                     0) \
    X(domainName,        setDomainName,        "domainName",        Text,          _,                                     0) \
    X(name,              setName,              "name",              Text,          _,                                     0) \
    X(sid,               setSid,               "sid",               Text,          _,                                     0)
class PamAdDomainGroup : public Record {
    QV_RECORD(PamAdDomainGroup, Record, QV_FIELDS_PamAdDomainGroup)

public:
    // A group built by the check-out prompt: its name and SID, the rest empty.
    static PamAdDomainGroup make(const QString& name, const QString& sid);
};

} // namespace models
