#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DocumentationExternalType(X) X(Default, 0) X(Confluence, 1) X(Custom, 2) X(Sharepoint, 3)
QV_DECLARE_ENUM(DocumentationExternalType)

} // namespace models
