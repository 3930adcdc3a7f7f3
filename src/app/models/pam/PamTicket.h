#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"

namespace models {

// A ticket chosen for a check-out.
#define QV_FIELDS_PamTicket(X) \
    X(code,              setCode,              "Code",              Text,    _, Resolve) \
    X(description,       setDescription,       "Description",       Text,    _, Resolve) \
    X(name,              setName,              "Name",              Text,    _, Resolve) \
    X(project,           setProject,           "Project",           Text,    _, Resolve) \
    X(summary,           setSummary,           "Summary",           Text,    _, Resolve) \
    X(unknownProperties, setUnknownProperties, "UnknownProperties", RawList, _, 0)

class PamTicket : public Record {
    QV_RECORD(PamTicket, Record, QV_FIELDS_PamTicket)
};

} // namespace models
