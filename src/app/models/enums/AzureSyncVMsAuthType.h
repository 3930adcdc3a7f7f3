#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_AzureSyncVMsAuthType(X) X(Default, 0) X(ServicePrincipal, 1)
QV_DECLARE_ENUM(AzureSyncVMsAuthType)

} // namespace models
