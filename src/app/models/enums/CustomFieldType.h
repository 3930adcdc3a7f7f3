#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CustomFieldType(X) X(Text, 0) X(Hidden, 1)
QV_DECLARE_ENUM(CustomFieldType)

} // namespace models
