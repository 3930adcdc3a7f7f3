#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TeamViewerConsoleMode(X) X(Default, 0) X(Flash, 1)
QV_DECLARE_ENUM(TeamViewerConsoleMode)

} // namespace models
