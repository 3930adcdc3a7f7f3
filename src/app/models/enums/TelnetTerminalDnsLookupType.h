#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TelnetTerminalDnsLookupType(X) X(Automatic, 0) X(Yes, 1) X(No, 2)
QV_DECLARE_ENUM(TelnetTerminalDnsLookupType)

} // namespace models
