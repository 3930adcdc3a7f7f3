#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ApplicationSendKeySequence(X)                                                                        \
    X(Default, 0) X(UsernameTabPassword, 1) X(UsernameEnterPassword, 2) X(Password, 3) X(Custom, 4)
QV_DECLARE_ENUM(ApplicationSendKeySequence)

} // namespace models
