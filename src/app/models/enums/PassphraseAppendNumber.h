#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PassphraseAppendNumber(X) X(None, 0) X(Randomly, 1) X(LastWord, 2)
QV_DECLARE_ENUM(PassphraseAppendNumber)

} // namespace models
