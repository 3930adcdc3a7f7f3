#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/credentials/RecoveryCodeItem.h"
#include "models/enums/OTPCodeSize.h"
#include "models/enums/OTPHashAlgorithm.h"

namespace models {

// The settings of a one-time-password generator as the server sends them with a resolved
// code. No key has a default; screens take a 30-second step when "timeStep" is absent. The
// secret key and the codes are secrets.
#define QV_FIELDS_OstrelOtpInfo(X) \
    X(code,                  setCode,                  "code",                  Text,          _,                                     Secret) \
    X(codeSize,              setCodeSize,              "codeSize",              Enum,          OTPCodeSize,                           0) \
    X(hashAlgorithm,         setHashAlgorithm,         "hashAlgorithm",         Enum,          OTPHashAlgorithm,                      0) \
    X(key,                   setKey,                   "key",                   Text,          _,                                     Secret) \
    X(needsPrompt,           setNeedsPrompt,           "needsPrompt",           Bool,          _,                                     0) \
    X(qrCodeAccountName,     setQrCodeAccountName,     "qrCodeAccountName",     Text,          _,                                     0) \
    X(qrCodeApplicationName, setQrCodeApplicationName, "qrCodeApplicationName", Text,          _,                                     0) \
    X(recoveryCodes,         setRecoveryCodes,         "recoveryCodes",         RecordList,    RecoveryCodeItem,                      0) \
    X(timeStep,              setTimeStep,              "timeStep",              Int,           _,                                     0)
class OstrelOtpInfo : public Record {
    QV_RECORD(OstrelOtpInfo, Record, QV_FIELDS_OstrelOtpInfo)
};

} // namespace models
