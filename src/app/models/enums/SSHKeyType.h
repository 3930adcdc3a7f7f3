#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SSHKeyType(X) X(DSA, 0) X(RSA, 1) X(ECDSA, 2) X(ED25519, 3) X(Unknown, 4)
QV_DECLARE_ENUM(SSHKeyType)

} // namespace models
