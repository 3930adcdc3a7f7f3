#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PasswordTemplateMode(X) X(Inherited, 0) X(Custom, 1) X(FromProvider, 2) X(Default, 3) X(None, 4)
QV_DECLARE_ENUM(PasswordTemplateMode)

} // namespace models
