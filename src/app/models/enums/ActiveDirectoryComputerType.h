#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ActiveDirectoryComputerType(X) X(All, 0) X(Server, 1)
QV_DECLARE_ENUM(ActiveDirectoryComputerType)

} // namespace models
