#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SftpLineEnding(X) X(Default, 0) X(Lf, 1) X(CrLf, 2)
QV_DECLARE_ENUM(SftpLineEnding)

} // namespace models
