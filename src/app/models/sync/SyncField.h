#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"
#include "models/enums/SyncConnectionType.h"
#include "models/enums/SyncFieldName.h"
#include "models/enums/SyncMatchingField.h"

namespace models {

// A field mapping of a synchronizer (items of "Fields").
#define QV_FIELDS_SyncField(X) \
    X(enabled,              setEnabled,              "Enabled",              Bool, _,                  0) \
    X(field,                setField,                "Field",                Enum, SyncFieldName,      0) \
    X(fieldOverride,        setFieldOverride,        "FieldOverride",        Text, _,                  Resolve) \
    X(fieldString,          setFieldString,          "FieldString",          Text, _,                  Resolve) \
    X(filterValue,          setFilterValue,          "FilterValue",          Text, _,                  Resolve) \
    X(id,                   setId,                   "ID",                   Text, _,                  0) \
    X(isDefault,            setIsDefault,            "IsDefault",            Bool, _,                  0) \
    X(matchingField,        setMatchingField,        "MatchingField",        Enum, SyncMatchingField,  0) \
    X(matchingFieldName,    setMatchingFieldName,    "MatchingFieldName",    Text, _,                  Resolve) \
    X(supportFieldOverride, setSupportFieldOverride, "SupportFieldOverride", Bool, _,                  0) \
    X(supportHostSource,    setSupportHostSource,    "SupportHostSource",    Bool, _,                  0) \
    X(supportMatchingField, setSupportMatchingField, "SupportMatchingField", Bool, _,                  0) \
    X(syncType,             setSyncType,             "SyncType",             Enum, SyncConnectionType, 0)

class SyncField : public Record {
    QV_RECORD(SyncField, Record, QV_FIELDS_SyncField)
};

} // namespace models
