#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DataReportParamDataType(X)                                                                           \
    X(Unused, 0) X(Text, 1) X(Secured, 2) X(Integer, 3) X(Numeric, 4) X(Date, 5) X(DateTime, 6) X(Guid, 7)           \
    X(List, 8)
QV_DECLARE_ENUM(DataReportParamDataType)

} // namespace models
