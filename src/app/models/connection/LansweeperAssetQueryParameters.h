#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"
#include "models/connection/LansweeperFilterCondition.h"

namespace models {

// The asset query of a Lansweeper synchronizer. No unknown-property list: such a member
// is ignored on reading and never written.
#define QV_FIELDS_LansweeperAssetQueryParameters(X) \
    X(conditions,      setConditions,      "Conditions",       RecordList,  LansweeperFilterCondition,  Resolve) \
    X(customQuery,     setCustomQuery,     "CustomQuery",      Text,        _,                          Resolve) \
    X(customQueryXml,  setCustomQueryXml,  "CustomQueryXml",   Text,        _,                          Resolve) \
    X(isCustom,        setIsCustom,        "IsCustom",         Bool,        _,                          0) \
    X(types,           setTypes,           "Types",            TextList,    _,                          0)

class LansweeperAssetQueryParameters : public Record {
    QV_RECORD(LansweeperAssetQueryParameters, Record, QV_FIELDS_LansweeperAssetQueryParameters)
};

} // namespace models
