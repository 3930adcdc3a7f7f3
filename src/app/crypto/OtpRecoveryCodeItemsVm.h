#pragma once

#include "core/Json.h"

#include <QString>

// One recovery-code item of a one-time-password entry, with the protected form
// of its code that the entry forms fill in (CryptoUtils::tryEncryptToBase64
// under the entry's password key).
struct OtpRecoveryCodeItemsVm {
    Json item; // the recovery-code item record
    QString safeCode;
};
