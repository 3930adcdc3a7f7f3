#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ApplicationSendKeyStartup(X) X(Default, 0) X(DetectOrLaunch, 1) X(AlwaysLaunch, 2) X(DetectOnly, 3)
QV_DECLARE_ENUM(ApplicationSendKeyStartup)

} // namespace models
