#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PasswordGeneratorMode(X) X(Default, 0) X(SpecifiedSettings, 1) X(HumanReadable, 2) X(Pattern, 3) X(Pronounceable, 4) X(Strong, 5) X(Passphrase, 6)
QV_DECLARE_ENUM(PasswordGeneratorMode)

} // namespace models
