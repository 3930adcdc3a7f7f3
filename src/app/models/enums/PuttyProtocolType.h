#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PuttyProtocolType(X) X(Default, 0) X(SSH, 1) X(Telnet, 2) X(RLogin, 3) X(RAW, 4) X(Serial, 5)
QV_DECLARE_ENUM(PuttyProtocolType)

} // namespace models
