#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_VMWareConsoleType(X)                                                                                 \
    X(Default, 0) X(VMWarePlayer, 1) X(VMWareVMRC, 2) X(VMWareVMRC5, 3) X(VMWareVMRC6, 4) X(VMWareVMRC7, 5)          \
    X(VMWareVMRC8, 6)
QV_DECLARE_ENUM(VMWareConsoleType)

} // namespace models
