#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"

namespace models {

// A cloud directory group asked for with an elevated check-out.
#define QV_FIELDS_PamAzureAdGroup(X) \
    X(name, setName, "name", Text,          _,                                     0) \
    X(sid,  setSid,  "sid",  Text,          _,                                     0)
class PamAzureAdGroup : public Record {
    QV_RECORD(PamAzureAdGroup, Record, QV_FIELDS_PamAzureAdGroup)

public:
    static PamAzureAdGroup make(const QString& name, const QString& sid);
};

} // namespace models
