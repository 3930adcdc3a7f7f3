#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SessionRecordingFileUploadingMode(X) \
    X(Default, 0) X(Inherited, 1) X(Root, 2) X(Normal, 3) X(UploadInBackground, 4)
QV_DECLARE_ENUM(SessionRecordingFileUploadingMode)

} // namespace models
