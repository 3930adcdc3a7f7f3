#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_OneIdentityLoginMethod(X) X(ExternalFederation, 0) X(Local, 1) X(AD, 2)
QV_DECLARE_ENUM(OneIdentityLoginMethod)

} // namespace models
