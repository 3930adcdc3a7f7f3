#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SaveResult(X) \
    X(error, 0) X(success, 1) X(accessDenied, 2) X(invalidData, 3) X(alreadyExists, 4) X(maximumReached, 5) \
    X(notFound, 6) X(unknown, 8) X(twoFactorTypeNotConfigured, 9) X(webApiRedirectToLogin, 10) \
    X(duplicateLoginEmail, 11)
QV_DECLARE_ENUM(SaveResult)

} // namespace models
