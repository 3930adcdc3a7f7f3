#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ITermProtocolType(X) X(Command, 0) X(SSH, 1) X(Telnet, 2) X(Serial, 3)
QV_DECLARE_ENUM(ITermProtocolType)

} // namespace models
