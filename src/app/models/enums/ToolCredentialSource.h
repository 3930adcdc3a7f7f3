#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ToolCredentialSource(X) \
    X(None, 0) X(CurrentSession, 1) X(Custom, 2) X(CredentialRepository, 3) X(MyDefault, 4) X(SameAsManagement, 5) \
    X(Personal, 6) X(Inherited, 7) X(Prompt, 8) X(SpecifyAtExecution, 9) X(PrivilegedAccount, 10) \
    X(PrivateVaultSearch, 11) X(MyPrivilegedAccount, 12) X(UseLinkedHostCredentials, 13) X(Linked, 14)
QV_DECLARE_ENUM(ToolCredentialSource)

} // namespace models
