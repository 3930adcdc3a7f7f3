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
    X(code,                         setCode,                         "Code",                         Text, _,                    Secret) \
    X(codeSize,                     setCodeSize,                     "CodeSize",                     Enum, OTPCodeSize,          0) \
    X(combineMode,                  setCombineMode,                  "CombineMode",                  Enum, OTPCombineMode,       0) \
    X(combineString,                setCombineString,                "CombineString",                Text, _,                    0) \
    X(connectionID,                 setConnectionID,                 "ConnectionID",                 Text, _,                    0) \
    X(credentialDynamicDescription, setCredentialDynamicDescription, "CredentialDynamicDescription", Text, _,                    0) \
    X(credentialDynamicValue,       setCredentialDynamicValue,       "CredentialDynamicValue",       Text, _,                    0) \
    X(credentialRepositoryID,       setCredentialRepositoryID,       "CredentialRepositoryID",       Text, _,                    0) \
    X(hashAlgorithm,                setHashAlgorithm,                "HashAlgorithm",                Enum, OTPHashAlgorithm,     0) \
    X(key,                          setKey,                          "Key",                          Text, _,                    Secret) \
    X(privateVaultSearchString,     setPrivateVaultSearchString,     "PrivateVaultSearchString",     Text, _,                    0) \
    X(qrCodeAccountName,            setQrCodeAccountName,            "QRCodeAccountName",            Text, _,                    0) \
    X(qrCodeApplicationName,        setQrCodeApplicationName,        "QRCodeApplicationName",        Text, _,                    0) \
    X(safeKey,                      setSafeKey,                      "SafeKey",                      Text, _,                    Secret) \
    X(sourceMode,                   setSourceMode,                   "SourceMode",                   Enum, CredentialSourceMode, 0) \
    X(timeStep,                     setTimeStep,                     "TimeStep",                     Int,  _,                    0)

class ConnectionOTP : public BaseConnection {
    QV_RECORD(ConnectionOTP, BaseConnection, QV_FIELDS_ConnectionOTP)
};

} // namespace models
