#pragma once

#include "models/RecordMacros.h"
#include "models/enums/CustomFieldType.h"

namespace models {

// One user-defined field of an entry, beyond the five built-in ones. "Tag" is any value,
// carried unchecked.
#define QV_FIELDS_CustomFieldEntity(X) \
    X(customFieldHidden,             setCustomFieldHidden,             "CustomFieldHidden",             Bool,    _,               0) \
    X(customFieldTitle,              setCustomFieldTitle,              "CustomFieldTitle",              Text,    _,               Resolve) \
    X(customFieldType,               setCustomFieldType,               "CustomFieldType",               Enum,    CustomFieldType, 0) \
    X(customFieldValue,              setCustomFieldValue,              "CustomFieldValue",              Text,    _,               Resolve) \
    X(customFieldValueSensitive,     setCustomFieldValueSensitive,     "CustomFieldValueSensitive",     Text,    _,               Resolve|Secret) \
    X(safeCustomFieldValueSensitive, setSafeCustomFieldValueSensitive, "SafeCustomFieldValueSensitive", Text,    _,               Resolve|Secret) \
    X(tag,                           setTag,                           "Tag",                           Any,     _,               0) \
    X(unknownProperties,             setUnknownProperties,             "UnknownProperties",             RawList, _,               0)

class CustomFieldEntity : public Record {
    QV_RECORD(CustomFieldEntity, Record, QV_FIELDS_CustomFieldEntity)
};

} // namespace models
