#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PronounceableCaseMode(X) X(LowerCase, 0) X(UpperCase, 1) X(MixedCase, 2) X(RandomCase, 3) X(RandomMixedCase, 4)
QV_DECLARE_ENUM(PronounceableCaseMode)

} // namespace models
