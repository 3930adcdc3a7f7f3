#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ConnectionStateType(X) X(CheckOut, 0) X(LockEdit, 1) X(Running, 2)
QV_DECLARE_ENUM(ConnectionStateType)

} // namespace models
