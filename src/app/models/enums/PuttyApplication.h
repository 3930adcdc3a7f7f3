#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PuttyApplication(X) X(Putty, 0) X(PLink, 1) X(Configured, 2) X(Kitty, 3)
QV_DECLARE_ENUM(PuttyApplication)

} // namespace models
