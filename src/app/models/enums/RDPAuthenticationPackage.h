#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_RDPAuthenticationPackage(X) X(Default, 0) X(Negotiate, 1) X(NTLM, 2) X(Kerberos, 3)
QV_DECLARE_ENUM(RDPAuthenticationPackage)

} // namespace models
