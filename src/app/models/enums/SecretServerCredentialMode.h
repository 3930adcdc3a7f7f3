#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SecretServerCredentialMode(X) X(Credential, 0) X(PrivateKey, 1)
QV_DECLARE_ENUM(SecretServerCredentialMode)

} // namespace models
