#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ProtocolsServerType(X) X(Automatic, 0) X(Windows, 1) X(Unix, 2) X(None, 3)
QV_DECLARE_ENUM(ProtocolsServerType)

} // namespace models
