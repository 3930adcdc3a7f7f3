#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CyberArkSiaLocation(X) X(OnPremises, 0) X(Cloud, 1)
QV_DECLARE_ENUM(CyberArkSiaLocation)

} // namespace models
