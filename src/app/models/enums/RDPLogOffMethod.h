#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_RDPLogOffMethod(X)                                                                                   \
    X(Default, 0) X(Automatic, 1) X(PelqAgent, 2) X(WMI, 3) X(Macro, 4) X(QuenduvarAgent, 5)
QV_DECLARE_ENUM(RDPLogOffMethod)

} // namespace models
