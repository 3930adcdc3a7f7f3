#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_AwsAuthenticationType(X) X(AccessKey, 0) X(SSO, 1)
QV_DECLARE_ENUM(AwsAuthenticationType)

} // namespace models
