#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SerialFlowControlMode(X) X(Default, 0) X(None, 1) X(XONXOFF, 2) X(RTSCTS, 3) X(DSRDTR, 4)
QV_DECLARE_ENUM(SerialFlowControlMode)

} // namespace models
