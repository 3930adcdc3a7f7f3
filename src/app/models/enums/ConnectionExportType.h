#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ConnectionExportType(X) X(Csv, 0) X(Html, 1) X(Xlsx, 2) X(Xml, 3)
QV_DECLARE_ENUM(ConnectionExportType)

} // namespace models
