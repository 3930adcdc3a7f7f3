#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_AzureCloud(X) X(Default, 0) X(Cloud, 1) X(China, 2) X(USGovernment, 3) X(German, 4)
QV_DECLARE_ENUM(AzureCloud)

} // namespace models
