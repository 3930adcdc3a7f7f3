#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CyberArkAuthenticationMode(X)                                                                        \
    X(CyberArk, 0) X(Windows, 1) X(Ldap, 2) X(Radius, 3) X(SAML, 4) X(PKI, 5) X(PKIPN, 6) X(OIDC, 7)
QV_DECLARE_ENUM(CyberArkAuthenticationMode)

} // namespace models
