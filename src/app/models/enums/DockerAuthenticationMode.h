#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DockerAuthenticationMode(X) X(Password, 0) X(PrivateKey, 1) X(Auto, 2)
QV_DECLARE_ENUM(DockerAuthenticationMode)

} // namespace models
