#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DataEntryOtherValueType(X) X(String, 0) X(Sensitive, 1) X(Numeric, 2) X(DateTime, 3)
QV_DECLARE_ENUM(DataEntryOtherValueType)

} // namespace models
