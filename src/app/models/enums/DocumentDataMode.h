#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DocumentDataMode(X) X(Link, 0) X(EmbeddedInConnection, 1) X(EmbeddedInAttachment, 2) X(Url, 3)
QV_DECLARE_ENUM(DocumentDataMode)

} // namespace models
