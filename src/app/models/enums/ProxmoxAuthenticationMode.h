#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ProxmoxAuthenticationMode(X) X(Ticket, 0) X(Token, 1)
QV_DECLARE_ENUM(ProxmoxAuthenticationMode)

} // namespace models
