#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SyncActionEntryMismatch(X) X(None, 0) X(Delete, 1) X(MoveTo, 2) X(MakeExpired, 3)
QV_DECLARE_ENUM(SyncActionEntryMismatch)

} // namespace models
