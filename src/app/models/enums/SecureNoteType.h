#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SecureNoteType(X) X(Rtf, 0) X(Text, 1) X(Markdown, 2)
QV_DECLARE_ENUM(SecureNoteType)

} // namespace models
