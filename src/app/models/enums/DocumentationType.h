#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DocumentationType(X) X(Default, 0) X(Markdown, 1) X(PlainText, 2) X(Html, 3) X(Form, 4)
QV_DECLARE_ENUM(DocumentationType)

} // namespace models
