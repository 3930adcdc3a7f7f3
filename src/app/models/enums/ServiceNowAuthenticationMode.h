#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ServiceNowAuthenticationMode(X) X(Default, 0) X(Basic, 1) X(BasicWithMfa, 2) X(OAuth, 3)
QV_DECLARE_ENUM(ServiceNowAuthenticationMode)

} // namespace models
