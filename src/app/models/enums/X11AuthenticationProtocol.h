#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_X11AuthenticationProtocol(X) X(Default, 0) X(MITMagicCookie1, 1) X(XDMAuthorization1, 2)
QV_DECLARE_ENUM(X11AuthenticationProtocol)

} // namespace models
