#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_FtpAllowedSuite(X) X(AllCiphers, 0) X(SecureOnly, 1)
QV_DECLARE_ENUM(FtpAllowedSuite)

} // namespace models
