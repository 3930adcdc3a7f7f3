#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"
#include "models/enums/ADSyncFieldName.h"
#include "models/enums/SyncMatchingField.h"

namespace models {

// A field mapping of the directory source of a synchronizer (items of "ADFields").
#define QV_FIELDS_ADSyncField(X) \
    X(enabled,              setEnabled,              "Enabled",              Bool, _,                 0) \
    X(field,                setField,                "Field",                Enum, ADSyncFieldName,   0) \
    X(fieldOverride,        setFieldOverride,        "FieldOverride",        Text, _,                 Resolve) \
    X(id,                   setId,                   "ID",                   Text, _,                 0) \
    X(matchingField,        setMatchingField,        "MatchingField",        Enum, SyncMatchingField, 0) \
    X(supportFieldOverride, setSupportFieldOverride, "SupportFieldOverride", Bool, _,                 0) \
    X(supportMatchingField, setSupportMatchingField, "SupportMatchingField", Bool, _,                 0)

class ADSyncField : public Record {
    QV_RECORD(ADSyncField, Record, QV_FIELDS_ADSyncField)
};

} // namespace models
