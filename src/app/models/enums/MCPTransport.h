#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_MCPTransport(X) X(HTTP, 0) X(Stdio, 1)
QV_DECLARE_ENUM(MCPTransport)

} // namespace models
