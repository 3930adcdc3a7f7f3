#pragma once

#include "models/EnumType.h"

namespace models {

// What is wrong with an entry, as bits: an entry's flags are the or of the values that
// apply. Corrupt marks settings that cannot be decrypted or decoded.
#define QV_ENUM_UnhealthyFlags(X)                                                                                  \
    X(NoFlag, 0) X(Corrupt, 1) X(VaultVersionMismatch, 2) X(ConnectionTypeNotSet, 4) X(WrongEntryType, 8)          \
    X(ParentNotFound, 16) X(PasswordOrSensitiveKeyNotSet, 32) X(PasswordOrSensitiveKeyInvalid, 64)
QV_DECLARE_ENUM(UnhealthyFlags)

} // namespace models
