#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_OnePasswordLoginMethod(X) X(Default, 0) X(ServiceAccount, 1) X(SSO, 2)
QV_DECLARE_ENUM(OnePasswordLoginMethod)

} // namespace models
