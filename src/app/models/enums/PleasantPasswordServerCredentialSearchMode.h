#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PleasantPasswordServerCredentialSearchMode(X)                                                        \
    X(Default, 0) X(SpecificEntry, 1) X(SpecificFolder, 2) X(UserFavorites, 3)
QV_DECLARE_ENUM(PleasantPasswordServerCredentialSearchMode)

} // namespace models
