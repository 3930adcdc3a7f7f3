#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SynchronizationMode(X) X(File, 0) X(Folder, 1)
QV_DECLARE_ENUM(SynchronizationMode)

} // namespace models
