#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_JamfFilteringTypes(X) X(None, 0) X(Groups, 1) X(AdvancedComputerSearches, 2) X(RSQL, 3)
QV_DECLARE_ENUM(JamfFilteringTypes)

} // namespace models
