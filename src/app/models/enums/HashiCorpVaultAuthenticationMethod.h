#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_HashiCorpVaultAuthenticationMethod(X)                                                                \
    X(AppRole, 0) X(AWS, 1) X(Azure, 2) X(GitHub, 3) X(GoogleCloud, 4) X(JWT, 5) X(Kubernetes, 6) X(LDAP, 7)         \
    X(Okta, 8) X(RADIUS, 9) X(TLS, 10) X(Token, 11) X(UserPass, 12)
QV_DECLARE_ENUM(HashiCorpVaultAuthenticationMethod)

} // namespace models
