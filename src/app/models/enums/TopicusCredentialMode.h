#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TopicusCredentialMode(X) X(Default, 0) X(RotatingPassword, 1)
QV_DECLARE_ENUM(TopicusCredentialMode)

} // namespace models
