#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_FtpSecurityType(X) X(NoSecurity, 0) X(ExplicitTLSorSSL, 1) X(ImplicitTLSorSSL, 2)
QV_DECLARE_ENUM(FtpSecurityType)

} // namespace models
