#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_VNCCursorMode(X) X(TrackLocally, 0) X(RemoteDeal, 1) X(DontShowRemote, 2)
QV_DECLARE_ENUM(VNCCursorMode)

} // namespace models
