#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CredentialHostResolvingSource(X) X(Default, 0) X(Root, 1) X(MyAccountSettings, 2) X(Reference, 3)
QV_DECLARE_ENUM(CredentialHostResolvingSource)

} // namespace models
