#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CredentialInheritedMode(X) X(Default, 0) X(Parent, 1) X(Folder, 2)
QV_DECLARE_ENUM(CredentialInheritedMode)

} // namespace models
