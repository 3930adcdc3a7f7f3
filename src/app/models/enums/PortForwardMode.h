#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PortForwardMode(X) X(Local, 0) X(Remote, 1) X(Dynamic, 2)
QV_DECLARE_ENUM(PortForwardMode)

} // namespace models
