#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_FtpTransferType(X) X(Ascii, 0) X(Binary, 1)
QV_DECLARE_ENUM(FtpTransferType)

} // namespace models
