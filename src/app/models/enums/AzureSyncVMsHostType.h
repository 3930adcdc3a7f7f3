#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_AzureSyncVMsHostType(X) X(SessionName, 0) X(PublicIp, 1) X(PrivateIp, 2)
QV_DECLARE_ENUM(AzureSyncVMsHostType)

} // namespace models
