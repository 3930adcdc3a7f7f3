#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SessionRecordingDirectoryMode(X) X(Default, 0) X(Inherited, 1) X(Custom, 2) X(Root, 3)
QV_DECLARE_ENUM(SessionRecordingDirectoryMode)

} // namespace models
