#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TemplatePortSource(X) X(DefaultPort, 0) X(EntryPort, 1) X(TemplatePort, 2)
QV_DECLARE_ENUM(TemplatePortSource)

} // namespace models
