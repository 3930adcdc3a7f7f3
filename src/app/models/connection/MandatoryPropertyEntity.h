#pragma once

#include "models/RecordMacros.h"
#include "models/enums/MandatoryProperty.h"

namespace models {

// One property that an entry template requires, with its length limits.
#define QV_FIELDS_MandatoryPropertyEntity(X) \
    X(maximumLength,            setMaximumLength,            "MaximumLength",            Int,     _,                 0) \
    X(maximumLengthDisplayText, setMaximumLengthDisplayText, "MaximumLengthDisplayText", Text,    _,                 Resolve) \
    X(minimumLength,            setMinimumLength,            "MinimumLength",            Int,     _,                 0) \
    X(minimumLengthDisplayText, setMinimumLengthDisplayText, "MinimumLengthDisplayText", Text,    _,                 Resolve) \
    X(property,                 setProperty,                 "Property",                 Enum,    MandatoryProperty, 0) \
    X(propertyName,             setPropertyName,             "PropertyName",             Text,    _,                 Resolve) \
    X(unknownProperties,        setUnknownProperties,        "UnknownProperties",        RawList, _,                 0)

class MandatoryPropertyEntity : public Record {
    QV_RECORD(MandatoryPropertyEntity, Record, QV_FIELDS_MandatoryPropertyEntity)
};

} // namespace models
