#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TerminalMinimumDiffieHellmanKeySizeMode(X) X(Default, 0) X(Custom, 1)
QV_DECLARE_ENUM(TerminalMinimumDiffieHellmanKeySizeMode)

} // namespace models
