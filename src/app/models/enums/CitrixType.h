#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CitrixType(X) X(ConfigFileName, 0) X(Custom, 1) X(EmbeddedFileData, 2)
QV_DECLARE_ENUM(CitrixType)

} // namespace models
