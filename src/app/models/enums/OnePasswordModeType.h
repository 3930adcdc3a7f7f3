#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_OnePasswordModeType(X) X(CredentialRedirection, 0) X(Integrated, 1) X(Web, 2)
QV_DECLARE_ENUM(OnePasswordModeType)

} // namespace models
