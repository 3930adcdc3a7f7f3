#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_RunAsMode(X) X(Default, 0) X(ShellExecute, 1) X(GSudo, 2)
QV_DECLARE_ENUM(RunAsMode)

} // namespace models
