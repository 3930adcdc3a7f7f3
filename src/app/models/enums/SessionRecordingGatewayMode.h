#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SessionRecordingGatewayMode(X) \
    X(Default, 0) X(Inherited, 1) X(Custom, 2) X(Root, 3) X(SameAsSession, 4)
QV_DECLARE_ENUM(SessionRecordingGatewayMode)

} // namespace models
