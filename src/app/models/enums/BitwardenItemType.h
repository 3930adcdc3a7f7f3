#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_BitwardenItemType(X) X(Value, 0) X(CustomField, 1)
QV_DECLARE_ENUM(BitwardenItemType)

} // namespace models
