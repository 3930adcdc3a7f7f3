#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TemporaryAccessAuthorizer(X) \
    X(Default, 0) X(Inherited, 1) X(AdministratorOnly, 2) X(Custom, 3) X(Root, 4)
QV_DECLARE_ENUM(TemporaryAccessAuthorizer)

} // namespace models
