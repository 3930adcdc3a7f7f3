#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ApplicationIntegrationMode(X) X(Default, 0) X(InProcess, 1) X(OutProcess, 2)
QV_DECLARE_ENUM(ApplicationIntegrationMode)

} // namespace models
