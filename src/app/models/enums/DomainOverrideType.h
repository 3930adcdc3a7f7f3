#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DomainOverrideType(X) X(Default, 0) X(MachineName, 1) X(CustomDomain, 2) X(UpnUsername, 3)
QV_DECLARE_ENUM(DomainOverrideType)

} // namespace models
