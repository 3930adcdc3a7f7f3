#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DataSourceConnectionSource(X) X(Default, 0) X(PrivateVault, 1)
QV_DECLARE_ENUM(DataSourceConnectionSource)

} // namespace models
