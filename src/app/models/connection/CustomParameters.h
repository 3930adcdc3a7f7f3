#pragma once

#include "models/RecordMacros.h"
#include "models/enums/CmdParamDataType.h"
#include "models/enums/CmdParamValueType.h"
#include "models/connection/ParameterData.h"

namespace models {

// The parameters of a command, script or tool. Only parameter 1 has a value key.
// No "UnknownProperties".
#define QV_FIELDS_CustomParameters(X) \
    X(extraParametersData,       setExtraParametersData,       "ExtraParametersData",       RecordList, ParameterData,     Resolve) \
    X(parameter1DataType,        setParameter1DataType,        "Parameter1DataType",        Enum,       CmdParamDataType,  0) \
    X(parameter1DefaultValue,    setParameter1DefaultValue,    "Parameter1DefaultValue",    Text,       _,                 Resolve) \
    X(parameter1Description,     setParameter1Description,     "Parameter1Description",     Text,       _,                 Resolve) \
    X(parameter1HelpMessage,     setParameter1HelpMessage,     "Parameter1HelpMessage",     Text,       _,                 Resolve) \
    X(parameter1IsMandatory,     setParameter1IsMandatory,     "Parameter1IsMandatory",     Bool,       _,                 0) \
    X(parameter1Label,           setParameter1Label,           "Parameter1Label",           Text,       _,                 Resolve) \
    X(parameter1ValidValues,     setParameter1ValidValues,     "Parameter1ValidValues",     TextList,   _,                 0) \
    X(parameter1Value,           setParameter1Value,           "Parameter1Value",           Text,       _,                 Resolve) \
    X(parameter1ValueType,       setParameter1ValueType,       "Parameter1ValueType",       Enum,       CmdParamValueType, 0) \
    X(parameter2DataType,        setParameter2DataType,        "Parameter2DataType",        Enum,       CmdParamDataType,  0) \
    X(parameter2DefaultValue,    setParameter2DefaultValue,    "Parameter2DefaultValue",    Text,       _,                 Resolve) \
    X(parameter2Description,     setParameter2Description,     "Parameter2Description",     Text,       _,                 Resolve) \
    X(parameter2HelpMessage,     setParameter2HelpMessage,     "Parameter2HelpMessage",     Text,       _,                 Resolve) \
    X(parameter2IsMandatory,     setParameter2IsMandatory,     "Parameter2IsMandatory",     Bool,       _,                 0) \
    X(parameter2Label,           setParameter2Label,           "Parameter2Label",           Text,       _,                 Resolve) \
    X(parameter2ValidValues,     setParameter2ValidValues,     "Parameter2ValidValues",     TextList,   _,                 0) \
    X(parameter2ValueType,       setParameter2ValueType,       "Parameter2ValueType",       Enum,       CmdParamValueType, 0) \
    X(parameter3DataType,        setParameter3DataType,        "Parameter3DataType",        Enum,       CmdParamDataType,  0) \
    X(parameter3DefaultValue,    setParameter3DefaultValue,    "Parameter3DefaultValue",    Text,       _,                 Resolve) \
    X(parameter3Description,     setParameter3Description,     "Parameter3Description",     Text,       _,                 Resolve) \
    X(parameter3HelpMessage,     setParameter3HelpMessage,     "Parameter3HelpMessage",     Text,       _,                 Resolve) \
    X(parameter3IsMandatory,     setParameter3IsMandatory,     "Parameter3IsMandatory",     Bool,       _,                 0) \
    X(parameter3Label,           setParameter3Label,           "Parameter3Label",           Text,       _,                 Resolve) \
    X(parameter3ValidValues,     setParameter3ValidValues,     "Parameter3ValidValues",     TextList,   _,                 0) \
    X(parameter3ValueType,       setParameter3ValueType,       "Parameter3ValueType",       Enum,       CmdParamValueType, 0) \
    X(parameter4DataType,        setParameter4DataType,        "Parameter4DataType",        Enum,       CmdParamDataType,  0) \
    X(parameter4DefaultValue,    setParameter4DefaultValue,    "Parameter4DefaultValue",    Text,       _,                 Resolve) \
    X(parameter4Description,     setParameter4Description,     "Parameter4Description",     Text,       _,                 Resolve) \
    X(parameter4HelpMessage,     setParameter4HelpMessage,     "Parameter4HelpMessage",     Text,       _,                 Resolve) \
    X(parameter4IsMandatory,     setParameter4IsMandatory,     "Parameter4IsMandatory",     Bool,       _,                 0) \
    X(parameter4Label,           setParameter4Label,           "Parameter4Label",           Text,       _,                 Resolve) \
    X(parameter4ValidValues,     setParameter4ValidValues,     "Parameter4ValidValues",     TextList,   _,                 0) \
    X(parameter4ValueType,       setParameter4ValueType,       "Parameter4ValueType",       Enum,       CmdParamValueType, 0) \
    X(parameter5DataType,        setParameter5DataType,        "Parameter5DataType",        Enum,       CmdParamDataType,  0) \
    X(parameter5DefaultValue,    setParameter5DefaultValue,    "Parameter5DefaultValue",    Text,       _,                 Resolve) \
    X(parameter5Description,     setParameter5Description,     "Parameter5Description",     Text,       _,                 Resolve) \
    X(parameter5HelpMessage,     setParameter5HelpMessage,     "Parameter5HelpMessage",     Text,       _,                 Resolve) \
    X(parameter5IsMandatory,     setParameter5IsMandatory,     "Parameter5IsMandatory",     Bool,       _,                 0) \
    X(parameter5Label,           setParameter5Label,           "Parameter5Label",           Text,       _,                 Resolve) \
    X(parameter5ValidValues,     setParameter5ValidValues,     "Parameter5ValidValues",     TextList,   _,                 0) \
    X(parameter5ValueType,       setParameter5ValueType,       "Parameter5ValueType",       Enum,       CmdParamValueType, 0) \
    X(parametersData,            setParametersData,            "ParametersData",            RecordList, ParameterData,     Resolve) \
    X(parametersValues,          setParametersValues,          "ParametersValues",          TextList,   _,                 0) \
    X(promptForParametersOnOpen, setPromptForParametersOnOpen, "PromptForParametersOnOpen", Bool,       _,                 0) \
    X(safeParam1Default,         setSafeParam1Default,         "SafeParam1Default",         Text,       _,                 Secret | Resolve) \
    X(safeParam2Default,         setSafeParam2Default,         "SafeParam2Default",         Text,       _,                 Secret | Resolve) \
    X(safeParam3Default,         setSafeParam3Default,         "SafeParam3Default",         Text,       _,                 Secret | Resolve) \
    X(safeParam4Default,         setSafeParam4Default,         "SafeParam4Default",         Text,       _,                 Secret | Resolve) \
    X(safeParam5Default,         setSafeParam5Default,         "SafeParam5Default",         Text,       _,                 Secret | Resolve) \
    X(isEmpty,                   setIsEmpty,                   "IsEmpty",                   Bool,       _,                 0)

class CustomParameters : public Record {
    QV_RECORD(CustomParameters, Record, QV_FIELDS_CustomParameters)
};

} // namespace models
