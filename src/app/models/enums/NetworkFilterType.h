#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_NetworkFilterType(X) X(AllowSingleIP, 0) X(AllowIPRange, 1) X(AllowCountry, 2)
QV_DECLARE_ENUM(NetworkFilterType)

} // namespace models
