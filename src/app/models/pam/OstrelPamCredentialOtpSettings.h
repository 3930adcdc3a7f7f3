#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"
#include "models/credentials/RecoveryCodeItem.h"
#include "models/enums/OTPCodeSize.h"
#include "models/enums/OTPCombineMode.h"
#include "models/enums/OTPHashAlgorithm.h"

namespace models {

// The one-time-password settings of a privileged account; the account keeps their protected form
// as a text, and each recovery code its own protected code.
#define QV_FIELDS_OstrelPamCredentialOtpSettings(X) \
    X(codeSize,          setCodeSize,          "CodeSize",          Enum,       OTPCodeSize,      0) \
    X(combineMode,       setCombineMode,       "CombineMode",       Enum,       OTPCombineMode,   0) \
    X(combineString,     setCombineString,     "CombineString",     Text,       _,                Resolve) \
    X(hashAlgorithm,     setHashAlgorithm,     "HashAlgorithm",     Enum,       OTPHashAlgorithm, 0) \
    X(keyItem,           setKeyItem,           "KeyItem",           Text,       _,                Secret | Resolve) \
    X(recoveryCodeItems, setRecoveryCodeItems, "RecoveryCodeItems", RecordList, RecoveryCodeItem, Resolve) \
    X(timeStep,          setTimeStep,          "TimeStep",          Int,        _,                0) \
    X(vaultConnectionId, setVaultConnectionId, "VaultConnectionId", Text,       _,                Resolve)

class OstrelPamCredentialOtpSettings : public Record {
    QV_RECORD(OstrelPamCredentialOtpSettings, Record, QV_FIELDS_OstrelPamCredentialOtpSettings)
};

} // namespace models
