#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_JwtCredentialTypeMode(X) X(None, 0) X(File, 1) X(Data, 2)
QV_DECLARE_ENUM(JwtCredentialTypeMode)

} // namespace models
