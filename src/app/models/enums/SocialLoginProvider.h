#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SocialLoginProvider(X)                                                                         \
    X(None, 0) X(Google, 1) X(Facebook, 2) X(Microsoft, 3) X(Apple, 4) X(Amazon, 5) X(GitHub, 6) X(Twitter, 7) \
    X(Discord, 8) X(Slack, 9)
QV_DECLARE_ENUM(SocialLoginProvider)

} // namespace models
