#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_MicrosoftVPNAuthenticationMethod(X) X(Pap, 0) X(Chap, 1) X(MSChapv2, 2) X(Eap, 3)
QV_DECLARE_ENUM(MicrosoftVPNAuthenticationMethod)

} // namespace models
