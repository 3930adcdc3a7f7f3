#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_VNCKeyboardLayout(X) X(Default, 0) X(Qwerty, 1) X(Azerty, 2)
QV_DECLARE_ENUM(VNCKeyboardLayout)

} // namespace models
