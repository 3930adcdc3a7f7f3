#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_AzureResourceMode(X) X(Default, 0) X(Inherited, 1) X(Custom, 2)
QV_DECLARE_ENUM(AzureResourceMode)

} // namespace models
