#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TlsVersion(X) X(Default, 0) X(v10, 1) X(v11, 2) X(v12, 3) X(v13, 4)
QV_DECLARE_ENUM(TlsVersion)

} // namespace models
