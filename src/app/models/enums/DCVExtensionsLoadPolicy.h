#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DCVExtensionsLoadPolicy(X) X(Default, 0) X(All, 1) X(OnlySigned, 2)
QV_DECLARE_ENUM(DCVExtensionsLoadPolicy)

} // namespace models
