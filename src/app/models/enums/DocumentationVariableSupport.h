#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DocumentationVariableSupport(X) X(Default, 0) X(Inherited, 1) X(Simple, 2) X(All, 3) X(None, 4)
QV_DECLARE_ENUM(DocumentationVariableSupport)

} // namespace models
