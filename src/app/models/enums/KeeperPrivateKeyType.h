#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_KeeperPrivateKeyType(X) X(None, 0) X(CustomField, 1)
QV_DECLARE_ENUM(KeeperPrivateKeyType)

} // namespace models
