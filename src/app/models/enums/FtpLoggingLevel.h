#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_FtpLoggingLevel(X) X(Info, 0) X(Debug, 1) X(Verbose, 2) X(ErrorOnly, 3)
QV_DECLARE_ENUM(FtpLoggingLevel)

} // namespace models
