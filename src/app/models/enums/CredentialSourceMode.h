#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_CredentialSourceMode(X) \
    X(SessionSpecific, 0) X(CredentialEntry, 1) X(Embedded, 2) X(Parent, 3) X(Inherited, 4) X(MyDefault, 5) \
    X(Personal, 6) X(None, 7) X(Prompt, 8) X(CurrentSession, 9) X(SameAsManagement, 10) X(PrivateVaultSearch, 11) \
    X(SpecifyAtExecution, 12) X(PrivilegedAccount, 13) X(MyPrivilegedAccount, 14) X(UseLinkedHostCredentials, 15) \
    X(LinkedExternalVaultCredential, 16) X(SocialLogin, 17)
QV_DECLARE_ENUM(CredentialSourceMode)

} // namespace models
