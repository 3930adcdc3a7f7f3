#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_S3ProviderType(X) X(AmazonAws, 0) X(GreenQloud, 1) X(HostEurope, 2) X(Custom, 3)
QV_DECLARE_ENUM(S3ProviderType)

} // namespace models
