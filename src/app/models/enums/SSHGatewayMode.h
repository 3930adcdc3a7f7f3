#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SSHGatewayMode(X) X(None, 0) X(Custom, 1) X(Linked, 2)
QV_DECLARE_ENUM(SSHGatewayMode)

} // namespace models
