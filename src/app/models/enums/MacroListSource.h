#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_MacroListSource(X) X(Vault, 0) X(Custom, 1)
QV_DECLARE_ENUM(MacroListSource)

} // namespace models
