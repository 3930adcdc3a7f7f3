#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TwoFactorAuthenticationType(X) X(None, 0) X(GoogleAuthenticator, 1) X(Yubikey, 2) X(Email, 3) X(Sms, 4) X(Duo, 5) X(SafeNet, 6) X(AuthAnvil, 7) X(AzureMFA, 8) X(Radius, 9) X(VascoSoap, 10)
QV_DECLARE_ENUM(TwoFactorAuthenticationType)

} // namespace models
