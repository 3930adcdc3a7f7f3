#pragma once

#include "models/RecordMacros.h"
#include "models/enums/DataEntryOtherValueType.h"

namespace models {

// One named value of free use of a data entry ("Others"). Not alphabetical: "ValueType"
// before "SafeValue", "UnknownProperties" before "Value".
#define QV_FIELDS_DataEntryOtherValue(X) \
    X(description,         setDescription,         "Description",         Text,    _,                       Resolve) \
    X(isProtected,         setIsProtected,         "IsProtected",         Bool,    _,                       0) \
    X(name,                setName,                "Name",                Text,    _,                       Resolve) \
    X(order,               setOrder,               "Order",               Int,     _,                       0) \
    X(showInActionSection, setShowInActionSection, "ShowInActionSection", Bool,    _,                       0) \
    X(valueType,           setValueType,           "ValueType",           Enum,    DataEntryOtherValueType, 0) \
    X(safeValue,           setSafeValue,           "SafeValue",           Text,    _,                       Resolve|Secret) \
    X(unknownProperties,   setUnknownProperties,   "UnknownProperties",   RawList, _,                       0) \
    X(value,               setValue,               "Value",               Text,    _,                       Resolve|Secret)

class DataEntryOtherValue : public Record {
    QV_RECORD(DataEntryOtherValue, Record, QV_FIELDS_DataEntryOtherValue)
};

} // namespace models
