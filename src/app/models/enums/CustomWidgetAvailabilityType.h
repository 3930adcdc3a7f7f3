#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CustomWidgetAvailabilityType(X) X(DataSource, 0) X(User, 1)
QV_DECLARE_ENUM(CustomWidgetAvailabilityType)

} // namespace models
