#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TelnetRecordingMode(X)                                                                               \
    X(ContextMenu, 0) X(SpecificFileName, 1) X(SpecificLogFileName, 2) X(NoRecording, 3)
QV_DECLARE_ENUM(TelnetRecordingMode)

} // namespace models
