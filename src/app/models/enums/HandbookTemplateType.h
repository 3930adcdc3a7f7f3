#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_HandbookTemplateType(X) X(Tutorial, 0) X(Empty, 1) X(Custom, 2)
QV_DECLARE_ENUM(HandbookTemplateType)

} // namespace models
