#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_RDPClientSpec(X) X(Default, 0) X(FullMode, 1) X(ThinClientMode, 2) X(SmallCacheMode, 3)
QV_DECLARE_ENUM(RDPClientSpec)

} // namespace models
