#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TemplateSearchPathMode(X) X(Default, 0) X(None, 1) X(List, 2) X(Inherited, 3)
QV_DECLARE_ENUM(TemplateSearchPathMode)

} // namespace models
