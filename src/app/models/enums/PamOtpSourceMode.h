#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PamOtpSourceMode(X) X(Default, 0) X(None, 1) X(Custom, 2) X(Inherited, 4) X(FromVault, 5) X(Template, 6)
QV_DECLARE_ENUM(PamOtpSourceMode)

} // namespace models
