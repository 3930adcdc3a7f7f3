#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SyncHostType(X) X(Default, 0) X(IPv4, 1) X(IPv6, 2)
QV_DECLARE_ENUM(SyncHostType)

} // namespace models
