#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SnmpCommand(X) X(Walk, 0) X(Get, 1) X(Status, 2)
QV_DECLARE_ENUM(SnmpCommand)

} // namespace models
