#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_VNCType(X)                                                                                           \
    X(RealVNC, 0) X(TightVNC, 1) X(UltraVNC, 2) X(Configured, 3) X(DefaultEmbeddedConfiguration, 4)                  \
    X(RealVNCPlus, 5)
QV_DECLARE_ENUM(VNCType)

} // namespace models
