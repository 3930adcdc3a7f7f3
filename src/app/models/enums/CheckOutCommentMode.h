#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CheckOutCommentMode(X) \
    X(Default, 0) X(True, 1) X(False, 2) X(Inherited, 3) X(TrueCommentForced, 4) X(Root, 5)
QV_DECLARE_ENUM(CheckOutCommentMode)

} // namespace models
