#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_AWSCredentialMode(X) X(Password, 0) X(AccessKey, 1)
QV_DECLARE_ENUM(AWSCredentialMode)

} // namespace models
