#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CyberArkDomainSearchMethod(X) X(Default, 0) X(None, 1) X(Field, 2)
QV_DECLARE_ENUM(CyberArkDomainSearchMethod)

} // namespace models
