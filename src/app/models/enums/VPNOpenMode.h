#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_VPNOpenMode(X) \
    X(Default, 0) X(UseVPNFromHostOnly, 1) X(UseVPNFromTemplateOnly, 2) X(UseVPNFromHostAndTemplate, 3)
QV_DECLARE_ENUM(VPNOpenMode)

} // namespace models
