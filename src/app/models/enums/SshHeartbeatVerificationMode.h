#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SshHeartbeatVerificationMode(X) X(Default, 0) X(SudoSwitchUser, 1) X(FromProvider, 2) X(AccountLogin, 3)
QV_DECLARE_ENUM(SshHeartbeatVerificationMode)

} // namespace models
