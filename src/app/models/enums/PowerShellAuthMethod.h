#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PowerShellAuthMethod(X) X(Basic, 0) X(NTLM, 1) X(SSPI_NEGOTIATE, 2) X(SSPI_KERBEROS, 3)
QV_DECLARE_ENUM(PowerShellAuthMethod)

} // namespace models
