#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CyberArkDomainField(X) X(Default, 0) X(Address, 1) X(Domain, 2) X(LogonDomain, 3) X(Custom, 4)
QV_DECLARE_ENUM(CyberArkDomainField)

} // namespace models
