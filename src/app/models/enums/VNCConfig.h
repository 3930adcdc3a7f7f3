#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_VNCConfig(X) X(CustomConfiguration, 0) X(ConfigFilename, 1)
QV_DECLARE_ENUM(VNCConfig)

} // namespace models
