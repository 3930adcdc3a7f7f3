#pragma once

#include "models/BaseConnection.h"
#include "models/enums/CredentialSourceMode.h"
#include "models/enums/OTPCodeSize.h"
#include "models/enums/OTPCombineMode.h"
#include "models/enums/OTPHashAlgorithm.h"

namespace models {

// The one-time-password settings of an entry that is not a credential entry. Held
// under "OTP".
#define QV_FIELDS_ConnectionOTP(X) \
    X(code,                         setCode,                         "Code",                         Text, _,                    Secret | Resolve) \
    X(codeSize,                     setCodeSize,                     "CodeSize",                     Enum, OTPCodeSize,          0) \
    X(combineMode,                  setCombineMode,                  "CombineMode",                  Enum, OTPCombineMode,       0) \
    X(combineString,                setCombineString,                "CombineString",                Text, _,                    Resolve) \
    X(connectionID,                 setConnectionID,                 "ConnectionID",                 Text, _,                    Resolve) \
    X(credentialDynamicDescription, setCredentialDynamicDescription, "CredentialDynamicDescription", Text, _,                    Resolve) \
    X(credentialDynamicValue,       setCredentialDynamicValue,       "CredentialDynamicValue",       Text, _,                    Resolve) \
    X(credentialRepositoryID,       setCredentialRepositoryID,       "CredentialRepositoryID",       Text, _,                    Resolve) \
    X(hashAlgorithm,                setHashAlgorithm,                "HashAlgorithm",                Enum, OTPHashAlgorithm,     0) \
    X(key,                          setKey,                          "Key",                          Text, _,                    Secret | Resolve) \
    X(privateVaultSearchString,     setPrivateVaultSearchString,     "PrivateVaultSearchString",     Text, _,                    Resolve) \
    X(qrCodeAccountName,            setQrCodeAccountName,            "QRCodeAccountName",            Text, _,                    Resolve) \
    X(qrCodeApplicationName,        setQrCodeApplicationName,        "QRCodeApplicationName",        Text, _,                    Resolve) \
    X(safeKey,                      setSafeKey,                      "SafeKey",                      Text, _,                    Secret | Resolve) \
    X(sourceMode,                   setSourceMode,                   "SourceMode",                   Enum, CredentialSourceMode, 0) \
    X(timeStep,                     setTimeStep,                     "TimeStep",                     Int,  _,                    0)

class ConnectionOTP : public BaseConnection {
    QV_RECORD(ConnectionOTP, BaseConnection, QV_FIELDS_ConnectionOTP)
};

} // namespace models
