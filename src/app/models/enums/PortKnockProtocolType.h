#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PortKnockProtocolType(X) X(TCP, 0) X(UDP, 1)
QV_DECLARE_ENUM(PortKnockProtocolType)

} // namespace models
