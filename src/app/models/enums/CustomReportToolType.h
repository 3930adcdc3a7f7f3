#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CustomReportToolType(X) X(ConnectionList, 0) X(CustomConnectionList, 1) X(Log, 2)
QV_DECLARE_ENUM(CustomReportToolType)

} // namespace models
