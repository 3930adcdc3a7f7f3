#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CommandLineCaptureOutputMode(X) X(Default, 0) X(File, 1)
QV_DECLARE_ENUM(CommandLineCaptureOutputMode)

} // namespace models
