#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_AIChatsPanelPosition(X) X(Inherited, 0) X(Left, 1) X(Right, 2)
QV_DECLARE_ENUM(AIChatsPanelPosition)

} // namespace models
