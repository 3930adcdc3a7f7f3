#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SplashtopMode(X) X(Default, 0) X(Cloud, 1) X(OnPremises, 2)
QV_DECLARE_ENUM(SplashtopMode)

} // namespace models
