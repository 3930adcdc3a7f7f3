#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PrivateKeyCertificateType(X) X(NoCertificate, 0) X(File, 1) X(Data, 2)
QV_DECLARE_ENUM(PrivateKeyCertificateType)

} // namespace models
