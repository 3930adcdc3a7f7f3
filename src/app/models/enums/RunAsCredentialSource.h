#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_RunAsCredentialSource(X) \
    X(None, 0) X(CurrentSession, 1) X(Custom, 2) X(CredentialRepository, 3) X(MyDefault, 4) X(SameAsManagement, 5) \
    X(UserVaultSearchString, 6) X(MyPrivilegedAccount, 7) X(Personal, 8)
QV_DECLARE_ENUM(RunAsCredentialSource)

} // namespace models
