#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SftpTransferType(X) X(Binary, 0) X(Text, 1) X(Auto, 2)
QV_DECLARE_ENUM(SftpTransferType)

} // namespace models
