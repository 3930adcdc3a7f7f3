#pragma once

#include "models/RecordMacros.h"
#include "models/enums/BrowserExtensionLinkerCompareType.h"

namespace models {

// A further address under which an entry's web page is recognised, and how it compares.
#define QV_FIELDS_EquivalentUrlItem(X) \
    X(compareType,       setCompareType,       "CompareType",       Enum,    BrowserExtensionLinkerCompareType, 0) \
    X(unknownProperties, setUnknownProperties, "UnknownProperties", RawList, _,                                 0) \
    X(url,               setUrl,               "Url",               Text,    _,                                 Resolve)

class EquivalentUrlItem : public Record {
    QV_RECORD(EquivalentUrlItem, Record, QV_FIELDS_EquivalentUrlItem)
};

} // namespace models
