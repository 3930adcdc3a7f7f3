#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PassphraseCapitalizeFirstLetter(X) X(None, 0) X(FirstWord, 1) X(All, 2)
QV_DECLARE_ENUM(PassphraseCapitalizeFirstLetter)

} // namespace models
