#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_OfflineAction(X) X(None, 0) X(Add, 1) X(Edit, 2) X(Delete, 3)
QV_DECLARE_ENUM(OfflineAction)

} // namespace models
