#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_UriHostNameType(X) X(Unknown, 0) X(Basic, 1) X(Dns, 2) X(IPv4, 3) X(IPv6, 4)
QV_DECLARE_ENUM(UriHostNameType)

} // namespace models
