#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_X509StoreLocation(X) X(CurrentUser, 1) X(LocalMachine, 2)
QV_DECLARE_ENUM(X509StoreLocation)

} // namespace models
