#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ActiveDirectoryDomainType(X) X(Custom, 0) X(LDAP, 1) X(MyDomain, 2)
QV_DECLARE_ENUM(ActiveDirectoryDomainType)

} // namespace models
