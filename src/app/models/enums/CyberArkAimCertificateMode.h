#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CyberArkAimCertificateMode(X) X(Automatic, 0) X(Manual, 1)
QV_DECLARE_ENUM(CyberArkAimCertificateMode)

} // namespace models
