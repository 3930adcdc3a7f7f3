#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SecretServerTwoFactorMode(X) X(None, 0) X(EveryLogin, 1) X(ExpiredSession, 2)
QV_DECLARE_ENUM(SecretServerTwoFactorMode)

} // namespace models
