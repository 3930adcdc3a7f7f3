#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PleasantPasswordServerAuthenticationMode(X) X(Default, 0) X(OAuth, 1) X(SSO, 2)
QV_DECLARE_ENUM(PleasantPasswordServerAuthenticationMode)

} // namespace models
