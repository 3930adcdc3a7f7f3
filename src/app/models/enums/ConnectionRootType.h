#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ConnectionRootType(X) X(Sessions, 0) X(Credentials, 1) X(SessionTools, 2)
QV_DECLARE_ENUM(ConnectionRootType)

} // namespace models
