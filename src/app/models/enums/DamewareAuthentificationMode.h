#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DamewareAuthentificationMode(X)                                                                      \
    X(ProprietaryChallengeResponse, 0) X(NTChallengeResponse, 1) X(EncryptedWindowsLogon, 2) X(SmartCardLogon, 3)    \
    X(Default, 4)
QV_DECLARE_ENUM(DamewareAuthentificationMode)

} // namespace models
