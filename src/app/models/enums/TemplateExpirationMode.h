#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TemplateExpirationMode(X) X(ConfiguredDate, 0) X(ExpiresIn, 1)
QV_DECLARE_ENUM(TemplateExpirationMode)

} // namespace models
