#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ADSyncFieldName(X) X(None, 0) X(HostName, 1) X(Description, 2) X(SessionName, 3) X(OUContainers, 4)
QV_DECLARE_ENUM(ADSyncFieldName)

} // namespace models
