#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_Gender(X) X(Unspecified, 0) X(Male, 1) X(Female, 2)
QV_DECLARE_ENUM(Gender)

} // namespace models
