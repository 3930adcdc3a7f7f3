#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SessionRecordingTarget(X) X(Default, 0) X(Local, 1) X(Remote, 2) X(Inherited, 3) X(Root, 4)
QV_DECLARE_ENUM(SessionRecordingTarget)

} // namespace models
