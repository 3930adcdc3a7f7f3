#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_IDracHtmlControlMode(X) X(Default, 0) X(Legacy, 1) X(Custom, 2)
QV_DECLARE_ENUM(IDracHtmlControlMode)

} // namespace models
