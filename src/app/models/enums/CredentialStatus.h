#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CredentialStatus(X)                                                                                  \
    X(None, 0) X(Deleted, 1) X(ResetPasswordOnCheckin, 2) X(ResetPasswordOnSchedule, 4) X(PamAccount, 8)             \
    X(PreventCheckout, 16) X(CheckoutRequestRequired, 32)
QV_DECLARE_ENUM(CredentialStatus)

} // namespace models
