#pragma once

#include "models/RecordMacros.h"
#include "models/enums/DataEntryConnectionType.h"

namespace models {

// One entry-kind descriptor of a data entry ("ConnectionTypeInfos", "ConnectionTypes").
#define QV_FIELDS_DataEntryConnectionTypeInfo(X) \
    X(data,                    setData,                    "Data",                    Text,    _,                       Resolve) \
    X(dataEntryConnectionType, setDataEntryConnectionType, "DataEntryConnectionType", Enum,    DataEntryConnectionType, 0) \
    X(safeData,                setSafeData,                "SafeData",                Text,    _,                       Resolve|Secret) \
    X(subConnectionType,       setSubConnectionType,       "SubConnectionType",       Text,    _,                       Resolve) \
    X(unknownProperties,       setUnknownProperties,       "UnknownProperties",       RawList, _,                       0)

class DataEntryConnectionTypeInfo : public Record {
    QV_RECORD(DataEntryConnectionTypeInfo, Record, QV_FIELDS_DataEntryConnectionTypeInfo)
};

} // namespace models
