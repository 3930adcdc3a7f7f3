#pragma once

#include "models/Audit.h"
#include "models/RecordMacros.h"

namespace models {

// A documentation page of a cloud entry as the cloud service stores it; "data" is the
// page content encrypted with the company key.
#define QV_FIELDS_HandbookPage(X)                                                                                  \
    X(audit, setAudit, "audit", Record, Audit, 0)                                                                  \
    X(data, setData, "data", Text, _, Secret)                                                                      \
    X(id, setId, "id", Text, _, 0)                                                                                 \
    X(isTrusted, setIsTrusted, "isTrusted", Bool, _, 0)                                                            \
    X(name, setName, "name", Text, _, 0)                                                                           \
    X(version, setVersion, "version", Int, _, 0)
class HandbookPage : public Record {
    QV_RECORD(HandbookPage, Record, QV_FIELDS_HandbookPage)
};

} // namespace models
