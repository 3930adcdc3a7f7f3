#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SessionRecordingDynamicMode(X) X(None, 0) X(SecretServer, 1)
QV_DECLARE_ENUM(SessionRecordingDynamicMode)

} // namespace models
