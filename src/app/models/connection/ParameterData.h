#pragma once

#include "models/RecordMacros.h"
#include "models/enums/CmdParamDataType.h"
#include "models/enums/CmdParamValueType.h"

namespace models {

// One parameter description of the open parameter lists.
#define QV_FIELDS_ParameterData(X) \
    X(defaultValue, setDefaultValue, "DefaultValue", Text,     _,                 Resolve) \
    X(description,  setDescription,  "Description",  Text,     _,                 Resolve) \
    X(helpMessage,  setHelpMessage,  "HelpMessage",  Text,     _,                 Resolve) \
    X(isMandatory,  setIsMandatory,  "IsMandatory",  Bool,     _,                 0) \
    X(label,        setLabel,        "Label",        Text,     _,                 Resolve) \
    X(tooltip,      setTooltip,      "Tooltip",      Text,     _,                 Resolve) \
    X(type,         setType,         "Type",         Enum,     CmdParamDataType,  0) \
    X(validValues,  setValidValues,  "ValidValues",  TextList, _,                 0) \
    X(valueType,    setValueType,    "ValueType",    Enum,     CmdParamValueType, 0) \
    X(isEmpty,      setIsEmpty,      "IsEmpty",      Bool,     _,                 0)

class ParameterData : public Record {
    QV_RECORD(ParameterData, Record, QV_FIELDS_ParameterData)
};

} // namespace models
