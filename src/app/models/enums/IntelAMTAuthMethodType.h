#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_IntelAMTAuthMethodType(X) X(Default, 0) X(Digest, 1) X(Kerberos, 2)
QV_DECLARE_ENUM(IntelAMTAuthMethodType)

} // namespace models
