#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SynchronizeDocumentationToOfflineMode(X) \
    X(Default, 0) X(Inherited, 1) X(No, 2) X(Yes, 3) X(YesForce, 4) X(Root, 5)
QV_DECLARE_ENUM(SynchronizeDocumentationToOfflineMode)

} // namespace models
