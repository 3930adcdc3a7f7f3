#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ProxyMode(X) X(None, 0) X(Link, 1) X(Custom, 2)
QV_DECLARE_ENUM(ProxyMode)

} // namespace models
