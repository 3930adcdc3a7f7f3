#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SmartCardCertificateMethod(X) X(CAPI, 0) X(PKCS, 1) X(Automatic, 2)
QV_DECLARE_ENUM(SmartCardCertificateMethod)

} // namespace models
