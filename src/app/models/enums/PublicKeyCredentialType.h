#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PublicKeyCredentialType(X) X(PublicKey, 0)
QV_DECLARE_ENUM(PublicKeyCredentialType)

} // namespace models
