#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_LastPassModeType(X) X(CredentialRedirection, 0) X(Integrated, 1) X(SSO, 2)
QV_DECLARE_ENUM(LastPassModeType)

} // namespace models
