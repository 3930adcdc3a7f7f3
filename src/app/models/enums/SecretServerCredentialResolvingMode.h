#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SecretServerCredentialResolvingMode(X) X(Injection, 0) X(ProxyConnection, 1) X(Hybrid, 2)
QV_DECLARE_ENUM(SecretServerCredentialResolvingMode)

} // namespace models
