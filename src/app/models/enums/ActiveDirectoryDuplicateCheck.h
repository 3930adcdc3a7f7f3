#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ActiveDirectoryDuplicateCheck(X) X(Root, 0) X(DestinationGroup, 1)
QV_DECLARE_ENUM(ActiveDirectoryDuplicateCheck)

} // namespace models
