#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_FileViewStyle(X)                                                                                     \
    X(Details, 0) X(ExtraLargeIcons, 1) X(LargeIcons, 2) X(MediumIcons, 3) X(SmallIcons, 4) X(List, 5)               \
    X(ThumbNails, 6)
QV_DECLARE_ENUM(FileViewStyle)

} // namespace models
