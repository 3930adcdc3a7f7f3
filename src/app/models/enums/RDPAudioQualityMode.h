#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_RDPAudioQualityMode(X) X(Dynamic, 0) X(High, 1) X(Medium, 2) X(Default, 3)
QV_DECLARE_ENUM(RDPAudioQualityMode)

} // namespace models
