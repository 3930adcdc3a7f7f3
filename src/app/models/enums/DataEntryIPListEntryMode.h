#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DataEntryIPListEntryMode(X) X(Manual, 0) X(Dynamic, 1)
QV_DECLARE_ENUM(DataEntryIPListEntryMode)

} // namespace models
