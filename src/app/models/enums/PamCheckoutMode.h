#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PamCheckoutMode(X) X(Default, 0) X(None, 1) X(Mandatory, 2)
QV_DECLARE_ENUM(PamCheckoutMode)

} // namespace models
