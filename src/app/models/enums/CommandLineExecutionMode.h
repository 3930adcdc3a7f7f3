#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CommandLineExecutionMode(X) X(Default, 0) X(KeepOpen, 1) X(Capture, 2)
QV_DECLARE_ENUM(CommandLineExecutionMode)

} // namespace models
