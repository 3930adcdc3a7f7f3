#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_AfterSynchronizationAction(X) X(None, 0) X(Move, 1) X(Delete, 2)
QV_DECLARE_ENUM(AfterSynchronizationAction)

} // namespace models
