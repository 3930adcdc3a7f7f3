#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SessionRecordingFileNameMode(X) \
    X(Default, 0) X(ConnectionLogID, 1) X(ConnectionName, 2) X(DateTime, 3) X(Custom, 4) X(Root, 5)
QV_DECLARE_ENUM(SessionRecordingFileNameMode)

} // namespace models
