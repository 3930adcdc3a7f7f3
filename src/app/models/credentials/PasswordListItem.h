#pragma once

#include "models/RecordMacros.h"
#include "models/credentials/PasswordListCustomValue.h"
#include "models/credentials/RecoveryCodeItem.h"
#include "models/enums/OTPCodeSize.h"
#include "models/enums/OTPHashAlgorithm.h"

namespace models {

// One credential of a password list (and one host of a host list). The server's
// camelCase JSON spells the "OTP…" keys as their field names ("otpKey"); they are
// found under that spelling too and written back as tabled.
#define QV_FIELDS_PasswordListItem(X) \
    X(customProperties,         setCustomProperties,         "CustomProperties",         RecordList, PasswordListCustomValue, Resolve) \
    X(description,              setDescription,              "Description",              Text,       _,                       Resolve) \
    X(domain,                   setDomain,                   "Domain",                   Text,       _,                       Resolve) \
    X(expirationDateTime,       setExpirationDateTime,       "ExpirationDateTime",       DateTime,   _,                       0) \
    X(expirationDateTimeString, setExpirationDateTimeString, "ExpirationDateTimeString", Text,       _,                       Resolve) \
    X(expire,                   setExpire,                   "Expire",                   Bool,       _,                       0) \
    X(fullDescription,          setFullDescription,          "FullDescription",          Text,       _,                       Resolve) \
    X(host,                     setHost,                     "Host",                     Text,       _,                       Resolve) \
    X(id,                       setId,                       "Id",                       Text,       _,                       Resolve) \
    X(name,                     setName,                     "Name",                     Text,       _,                       Resolve) \
    X(oldPassword,              setOldPassword,              "OldPassword",              Text,       _,                       Secret | Resolve) \
    X(otpCodeSize,              setOtpCodeSize,              "OTPCodeSize",              Enum,       OTPCodeSize,             0) \
    X(otpHashAlgorithm,         setOtpHashAlgorithm,         "OTPHashAlgorithm",         Enum,       OTPHashAlgorithm,        0) \
    X(otpKey,                   setOtpKey,                   "OTPKey",                   Text,       _,                       Secret | Resolve) \
    X(otpqrCodeAccountName,     setOtpqrCodeAccountName,     "OTPQRCodeAccountName",     Text,       _,                       Resolve) \
    X(otpqrCodeApplicationName, setOtpqrCodeApplicationName, "OTPQRCodeApplicationName", Text,       _,                       Resolve) \
    X(otpRecoveryCodes,         setOtpRecoveryCodes,         "OTPRecoveryCodes",         RecordList, RecoveryCodeItem,        Resolve) \
    X(otpTimeStep,              setOtpTimeStep,              "OTPTimeStep",              Int,        _,                       0) \
    X(password,                 setPassword,                 "Password",                 Text,       _,                       Secret | Resolve) \
    X(roles,                    setRoles,                    "Roles",                    TextList,   _,                       0) \
    X(safeOTPKey,               setSafeOTPKey,               "SafeOTPKey",               Text,       _,                       Secret | Resolve) \
    X(safePassword,             setSafePassword,             "SafePassword",             Text,       _,                       Secret | Resolve) \
    X(showPassword,             setShowPassword,             "ShowPassword",             Bool,       _,                       0) \
    X(sortPriority,             setSortPriority,             "SortPriority",             Int,        _,                       0) \
    X(unknownProperties,        setUnknownProperties,        "UnknownProperties",        RawList,    _,                       0) \
    X(user,                     setUser,                     "User",                     Text,       _,                       Resolve)

class PasswordListItem : public Record {
    QV_RECORD(PasswordListItem, Record, QV_FIELDS_PasswordListItem)
};

} // namespace models
