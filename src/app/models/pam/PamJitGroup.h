#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"

namespace models {

// A directory group that elevation may grant; selections are made by "ExternalId".
#define QV_FIELDS_PamJitGroup(X) \
    X(detail,      setDetail,      "Detail",      Text, _, Resolve) \
    X(displayName, setDisplayName, "DisplayName", Text, _, Resolve) \
    X(externalId,  setExternalId,  "ExternalId",  Text, _, Resolve) \
    X(name,        setName,        "Name",        Text, _, Resolve)

class PamJitGroup : public Record {
    QV_RECORD(PamJitGroup, Record, QV_FIELDS_PamJitGroup)
};

} // namespace models
