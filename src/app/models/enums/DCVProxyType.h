#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DCVProxyType(X) X(Default, 0) X(None, 1) X(System, 2) X(HTTP, 3) X(NTLM, 4) X(SOCKS, 5)
QV_DECLARE_ENUM(DCVProxyType)

} // namespace models
