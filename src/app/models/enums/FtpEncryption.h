#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_FtpEncryption(X)                                                                                     \
    X(NoEncryption, 0) X(ImplicitEncryption, 1) X(ExplicitSSLEncryption, 2) X(ExplicitTLSEncryption, 3)
QV_DECLARE_ENUM(FtpEncryption)

} // namespace models
