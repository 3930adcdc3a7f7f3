#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SecretServerCredentialMethod(X) X(Default, 0) X(ByName, 1) X(Prompt, 2) X(ByField, 3)
QV_DECLARE_ENUM(SecretServerCredentialMethod)

} // namespace models
