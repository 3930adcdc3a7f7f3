#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_HaloPSAAuthenticationMode(X)                                                                         \
    X(ClientCredentials, 0) X(UsernameAndPassword, 1) X(AuthorizationCode, 2) X(Implicit, 3) X(ApiKey, 4)            \
    X(JwtAssertion, 5) X(HaloAutomationIdentity, 6)
QV_DECLARE_ENUM(HaloPSAAuthenticationMode)

} // namespace models
