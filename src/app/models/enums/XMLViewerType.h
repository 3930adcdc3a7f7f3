#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_XMLViewerType(X) X(Default, 0) X(Chrome, 1) X(Edge, 2)
QV_DECLARE_ENUM(XMLViewerType)

} // namespace models
