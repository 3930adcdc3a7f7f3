#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_RDPGatewayCredentialsSource(X)                                                                       \
    X(UserPassword, 0) X(Smartcard, 1) X(AskMeLater, 4) X(GatewayAccessToken, 5)
QV_DECLARE_ENUM(RDPGatewayCredentialsSource)

} // namespace models
