#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_RDPKeyMask(X) X(Shift, 131072) X(Control, 262144) X(Alternate, 524288) X(Windows, 1048576)
QV_DECLARE_ENUM(RDPKeyMask)

} // namespace models
