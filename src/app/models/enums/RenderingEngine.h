#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_RenderingEngine(X) X(Default, 0) X(Metal, 1) X(OpenGL, 2) X(CoreGraphics, 3)
QV_DECLARE_ENUM(RenderingEngine)

} // namespace models
