#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_FtpProtocol(X)                                                                                       \
    X(Ftp, 0) X(SFtp, 1) X(SCP, 2) X(Ftps, 3) X(Ftpes, 4) X(Session, 5) X(Http, 6) X(Https, 7) X(AmazonS3, 8)
QV_DECLARE_ENUM(FtpProtocol)

} // namespace models
