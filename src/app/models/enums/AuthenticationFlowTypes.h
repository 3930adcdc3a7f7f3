#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_AuthenticationFlowTypes(X) X(UsernamePasswordFlow, 0) X(WebServerWithPkceFlow, 1)
QV_DECLARE_ENUM(AuthenticationFlowTypes)

} // namespace models
