#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_EmailAuthenticationType(X)                                                                           \
    X(AppleToken, 0) X(HTTPMD5Digest, 1) X(MD5ChallengeResponse, 2) X(NTLM, 3) X(Password, 4)
QV_DECLARE_ENUM(EmailAuthenticationType)

} // namespace models
