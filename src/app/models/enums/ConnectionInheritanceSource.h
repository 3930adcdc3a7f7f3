#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ConnectionInheritanceSource(X) X(Default, 0) X(None, 1) X(Parent, 2) X(Inherited, 3)
QV_DECLARE_ENUM(ConnectionInheritanceSource)

} // namespace models
