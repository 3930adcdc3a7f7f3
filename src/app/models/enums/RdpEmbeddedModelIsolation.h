#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_RdpEmbeddedModelIsolation(X) X(Default, 0) X(InProcess, 1) X(OutOfProcess, 2)
QV_DECLARE_ENUM(RdpEmbeddedModelIsolation)

} // namespace models
