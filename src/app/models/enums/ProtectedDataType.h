#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ProtectedDataType(X) X(Unknown, 0) X(Password, 1) X(Certificate, 2)
QV_DECLARE_ENUM(ProtectedDataType)

} // namespace models
