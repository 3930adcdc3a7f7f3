#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_Protocol(X) X(Unknown, 0) X(Ldap, 1) X(Ldaps, 2) X(Ssh, 3) X(Sql, 4) X(Windows, 5) X(Azure, 6)
QV_DECLARE_ENUM(Protocol)

} // namespace models
