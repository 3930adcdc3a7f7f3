#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_OnePasswordWebEndpoint(X) X(Default, 0) X(Global, 1) X(Canada, 2) X(Europe, 3)
QV_DECLARE_ENUM(OnePasswordWebEndpoint)

} // namespace models
