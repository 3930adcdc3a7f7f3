#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TagConfigurationMode(X) X(Default, 0) X(Custom, 1) X(CustomInherited, 2)
QV_DECLARE_ENUM(TagConfigurationMode)

} // namespace models
