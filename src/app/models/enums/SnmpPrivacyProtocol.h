#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SnmpPrivacyProtocol(X) X(None, 0) X(DES, 1) X(AES, 2) X(AES192, 3) X(AES256, 4)
QV_DECLARE_ENUM(SnmpPrivacyProtocol)

} // namespace models
