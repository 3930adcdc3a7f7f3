#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_BitwardenCredentialMode(X) X(Credential, 0) X(PrivateKey, 1)
QV_DECLARE_ENUM(BitwardenCredentialMode)

} // namespace models
