#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SnmpAuthenticationProtocol(X) X(None, 0) X(MD5, 1) X(SHA, 2)
QV_DECLARE_ENUM(SnmpAuthenticationProtocol)

} // namespace models
