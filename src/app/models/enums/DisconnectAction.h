#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DisconnectAction(X) X(Default, 0) X(True, 1) X(False, 2) X(Reconnect, 3) X(Inherited, 4)
QV_DECLARE_ENUM(DisconnectAction)

} // namespace models
