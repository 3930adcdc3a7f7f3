#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"

namespace models {

// The directory groups offered by default for just-in-time elevation. The twin carries nothing.
#define QV_FIELDS_PamDefaultJitElevationSettings(X) \
    X(defaultExternalGroupIds, setDefaultExternalGroupIds, "DefaultExternalGroupIds", TextList, _, 0)

class PamDefaultJitElevationSettings : public Record {
    QV_RECORD(PamDefaultJitElevationSettings, Record, QV_FIELDS_PamDefaultJitElevationSettings)
};

} // namespace models
