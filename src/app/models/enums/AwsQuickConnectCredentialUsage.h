#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_AwsQuickConnectCredentialUsage(X) X(AskOnQuickConnect, 0) X(StoredCredentials, 1)
QV_DECLARE_ENUM(AwsQuickConnectCredentialUsage)

} // namespace models
