#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ProxyAuthenticationType(X) X(Basic, 0) X(Ntlm, 1)
QV_DECLARE_ENUM(ProxyAuthenticationType)

} // namespace models
