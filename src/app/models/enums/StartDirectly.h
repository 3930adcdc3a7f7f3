#pragma once

#include "models/EnumType.h"

namespace models {

// Where an entry opened directly starts.
#define QV_ENUM_StartDirectly(X) X(InApp, 0) X(Trevalk, 1) X(Pelq, 2) X(Web, 3)
QV_DECLARE_ENUM(StartDirectly)

} // namespace models
