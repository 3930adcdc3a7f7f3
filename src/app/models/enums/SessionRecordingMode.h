#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SessionRecordingMode(X) \
    X(Default, 0) X(Enabled, 1) X(Required, 2) X(RequiredWhenAvailable, 3) X(Never, 4) X(Inherited, 5) X(Root, 6)
QV_DECLARE_ENUM(SessionRecordingMode)

} // namespace models
