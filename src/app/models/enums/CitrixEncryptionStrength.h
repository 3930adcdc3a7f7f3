#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CitrixEncryptionStrength(X) X(Basic, 0) X(E128BitLogonOnly, 1) X(E40Bit, 2) X(E56Bit, 3) X(E128Bit, 4)
QV_DECLARE_ENUM(CitrixEncryptionStrength)

} // namespace models
