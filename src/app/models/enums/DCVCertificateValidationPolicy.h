#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DCVCertificateValidationPolicy(X) X(Default, 0) X(Strict, 1) X(AskUser, 2) X(AcceptUntrusted, 3)
QV_DECLARE_ENUM(DCVCertificateValidationPolicy)

} // namespace models
