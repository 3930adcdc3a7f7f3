#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_MCPAuthenticationMode(X) X(DynamicClientRegistration, 0) X(StaticClient, 1)
QV_DECLARE_ENUM(MCPAuthenticationMode)

} // namespace models
