#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"
#include "models/enums/DataReportParamDataType.h"

namespace models {

// One parameter of a data report query. It has no base record; "UnknownProperties" is
// an ordinary key here and is written last.
#define QV_FIELDS_DataReportParameter(X) \
    X(parameterDataType,      setParameterDataType,      "ParameterDataType",       Enum,     DataReportParamDataType,  0) \
    X(parameterDefaultValue,  setParameterDefaultValue,  "ParameterDefaultValue",   Text,     _,                        Resolve) \
    X(parameterLabel,         setParameterLabel,         "ParameterLabel",          Text,     _,                        Resolve) \
    X(parameterName,          setParameterName,          "ParameterName",           Text,     _,                        Resolve) \
    X(parameterNumber,        setParameterNumber,        "ParameterNumber",         Int,      _,                        0) \
    X(safeParamDefault,       setSafeParamDefault,       "SafeParamDefault",        Text,     _,                        Secret | Resolve) \
    X(unknownProperties,      setUnknownProperties,      "UnknownProperties",       RawList,  _,                        0)

class DataReportParameter : public Record {
    QV_RECORD(DataReportParameter, Record, QV_FIELDS_DataReportParameter)
};

} // namespace models
