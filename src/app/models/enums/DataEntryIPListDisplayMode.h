#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DataEntryIPListDisplayMode(X) X(Simple, 0) X(Advanced, 1)
QV_DECLARE_ENUM(DataEntryIPListDisplayMode)

} // namespace models
