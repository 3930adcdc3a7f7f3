#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CyberArkCredentialResolvingMode(X) X(Injection, 0) X(PSMConnection, 1) X(Hybrid, 2)
QV_DECLARE_ENUM(CyberArkCredentialResolvingMode)

} // namespace models
