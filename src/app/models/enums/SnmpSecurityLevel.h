#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SnmpSecurityLevel(X) X(None, 0) X(AuthenticationOnly, 1) X(AuthenticationAndPrivacy, 2)
QV_DECLARE_ENUM(SnmpSecurityLevel)

} // namespace models
