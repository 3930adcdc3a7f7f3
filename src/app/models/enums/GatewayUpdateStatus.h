#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_GatewayUpdateStatus(X) X(None, 0) X(Pending, 1) X(Running, 2) X(Failed, 3)
QV_DECLARE_ENUM(GatewayUpdateStatus)

} // namespace models
