#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_EventMessagePromptMode(X) X(Default, 0) X(Passcode, 1) X(Variable, 2)
QV_DECLARE_ENUM(EventMessagePromptMode)

} // namespace models
