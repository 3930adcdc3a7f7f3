#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_AzureBastionProxyType(X) X(Default, 0) X(None, 1) X(Http, 2)
QV_DECLARE_ENUM(AzureBastionProxyType)

} // namespace models
