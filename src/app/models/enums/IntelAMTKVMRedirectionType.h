#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_IntelAMTKVMRedirectionType(X)                                                                        \
    X(Default, 0) X(NoRedirection, 1) X(TCPRedirection, 2) X(TLSRedirection, 3)
QV_DECLARE_ENUM(IntelAMTKVMRedirectionType)

} // namespace models
