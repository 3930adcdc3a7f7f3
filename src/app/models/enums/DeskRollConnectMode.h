#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DeskRollConnectMode(X) X(Client, 0) X(Computer, 1)
QV_DECLARE_ENUM(DeskRollConnectMode)

} // namespace models
