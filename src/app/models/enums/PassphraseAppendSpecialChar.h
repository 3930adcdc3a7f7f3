#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PassphraseAppendSpecialChar(X) X(None, 0) X(Randomly, 1) X(LastWord, 2)
QV_DECLARE_ENUM(PassphraseAppendSpecialChar)

} // namespace models
