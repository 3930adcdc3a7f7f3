#pragma once

#include "models/RecordMacros.h"
#include "models/credentials/RecoveryCodeItem.h"
#include "models/enums/OTPCodeSize.h"
#include "models/enums/OTPHashAlgorithm.h"

namespace models {

// The short one-time-password settings ("HostOTP", and "otpInfo" of server search
// results). No "UnknownProperties".
#define QV_FIELDS_OTPInfo(X) \
    X(code,                  setCode,                  "Code",                  Text,          _,                Secret | Resolve) \
    X(codeSize,              setCodeSize,              "CodeSize",              Enum,          OTPCodeSize,      0) \
    X(hashAlgorithm,         setHashAlgorithm,         "HashAlgorithm",         Enum,          OTPHashAlgorithm, 0) \
    X(isServerManaged,       setIsServerManaged,       "IsServerManaged",       Bool,          _,                0) \
    X(key,                   setKey,                   "Key",                   Text,          _,                Secret | Resolve) \
    X(needsPrompt,           setNeedsPrompt,           "NeedsPrompt",           Bool,          _,                0) \
    X(qrCodeAccountName,     setQrCodeAccountName,     "QRCodeAccountName",     Text,          _,                Resolve) \
    X(qrCodeApplicationName, setQrCodeApplicationName, "QRCodeApplicationName", Text,          _,                Resolve) \
    X(recoveryCodes,         setRecoveryCodes,         "RecoveryCodes",         RecordList,    RecoveryCodeItem, Resolve) \
    X(timeStep,              setTimeStep,              "TimeStep",              Int,           _,                0)

class OTPInfo : public Record {
    QV_RECORD(OTPInfo, Record, QV_FIELDS_OTPInfo)
};

} // namespace models
