#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ARDSessionSelectRequestType(X) X(AskToShare, 0) X(Share, 1) X(Virtual, 2)
QV_DECLARE_ENUM(ARDSessionSelectRequestType)

} // namespace models
