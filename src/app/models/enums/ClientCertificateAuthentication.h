#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ClientCertificateAuthentication(X) X(Automatic, 0) X(Manual, 1)
QV_DECLARE_ENUM(ClientCertificateAuthentication)

} // namespace models
