#pragma once

#include "models/RecordMacros.h"
#include "models/enums/ResolveDuplicatesMode.h"
#include "models/enums/SearchItemLogicalOperator.h"

namespace models {

// How a dynamic IP list gathers its rows ("IPListDynamicSettings").
#define QV_FIELDS_DataEntryIPListDynamicSettings(X) \
    X(duplicateCheckMode, setDuplicateCheckMode, "DuplicateCheckMode", Enum,    ResolveDuplicatesMode,     0) \
    X(filterByFolder,     setFilterByFolder,     "FilterByFolder",     Bool,    _,                         0) \
    X(filterByKeywords,   setFilterByKeywords,   "FilterByKeywords",   Bool,    _,                         0) \
    X(folder,             setFolder,             "Folder",             Text,    _,                         Resolve) \
    X(keywords,           setKeywords,           "Keywords",           Text,    _,                         Resolve) \
    X(tagOperator,        setTagOperator,        "TagOperator",        Enum,    SearchItemLogicalOperator, 0) \
    X(unknownProperties,  setUnknownProperties,  "UnknownProperties",  RawList, _,                         0)

class DataEntryIPListDynamicSettings : public Record {
    QV_RECORD(DataEntryIPListDynamicSettings, Record, QV_FIELDS_DataEntryIPListDynamicSettings)
};

} // namespace models
