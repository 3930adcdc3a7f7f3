#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_RdpCredentialInjectionMode(X) X(Default, 0) X(CredMan, 1) X(NamedPipe, 2)
QV_DECLARE_ENUM(RdpCredentialInjectionMode)

} // namespace models
