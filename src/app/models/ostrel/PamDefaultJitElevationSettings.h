#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"

namespace models::server {

// The external groups an account is elevated into by default (the server's camelCase record;
// the connection settings carry a PascalCase namesake). Missing or null is an empty list;
// every item must be a text.
#define QV_FIELDS_PamDefaultJitElevationSettings(X) \
    X(defaultExternalGroupIds, setDefaultExternalGroupIds, "defaultExternalGroupIds", TextList,      _,                                     StrictList)
class PamDefaultJitElevationSettings : public Record {
    QV_RECORD(PamDefaultJitElevationSettings, Record, QV_FIELDS_PamDefaultJitElevationSettings)
};

} // namespace models::server
