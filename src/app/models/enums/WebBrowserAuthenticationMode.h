#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_WebBrowserAuthenticationMode(X) X(Form, 0) X(Basic, 1) X(Digest, 2) X(Ntlm, 3) X(Spnego, 4)
QV_DECLARE_ENUM(WebBrowserAuthenticationMode)

} // namespace models
