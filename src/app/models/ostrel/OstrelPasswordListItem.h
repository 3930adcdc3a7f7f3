#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/credentials/PasswordListCustomValue.h"
#include "models/credentials/RecoveryCodeItem.h"
#include "models/enums/OTPCodeSize.h"
#include "models/enums/OTPHashAlgorithm.h"

namespace models {

// One item of a server credential's password list, in the camelCase form of the entry's
// sensitive data. The password, the one-time key and their protected twins are secrets.
#define QV_FIELDS_OstrelPasswordListItem(X) \
    X(customProperties,         setCustomProperties,         "customProperties",         RecordList,    PasswordListCustomValue,               StrictList) \
    X(description,              setDescription,              "description",              Text,          _,                                     0) \
    X(domain,                   setDomain,                   "domain",                   Text,          _,                                     0) \
    X(expirationDateTime,       setExpirationDateTime,       "expirationDateTime",       Text,          _,                                     0) \
    X(expirationDateTimeString, setExpirationDateTimeString, "expirationDateTimeString", Text,          _,                                     0) \
    X(expire,                   setExpire,                   "expire",                   Bool,          _,                                     0) \
    X(fullDescription,          setFullDescription,          "fullDescription",          Text,          _,                                     0) \
    X(host,                     setHost,                     "host",                     Text,          _,                                     0) \
    X(id,                       setId,                       "id",                       Text,          _,                                     0) \
    X(name,                     setName,                     "name",                     Text,          _,                                     0) \
    X(otpCodeSize,              setOtpCodeSize,              "otpCodeSize",              Enum,          OTPCodeSize,                           0) \
    X(otpHashAlgorithm,         setOtpHashAlgorithm,         "otpHashAlgorithm",         Enum,          OTPHashAlgorithm,                      0) \
    X(otpKey,                   setOtpKey,                   "otpKey",                   Text,          _,                                     Secret) \
    X(otpqrCodeAccountName,     setOtpqrCodeAccountName,     "otpqrCodeAccountName",     Text,          _,                                     0) \
    X(otpqrCodeApplicationName, setOtpqrCodeApplicationName, "otpqrCodeApplicationName", Text,          _,                                     0) \
    X(otpRecoveryCodes,         setOtpRecoveryCodes,         "otpRecoveryCodes",         RecordList,    RecoveryCodeItem,                      StrictList) \
    X(otpTimeStep,              setOtpTimeStep,              "otpTimeStep",              Int,           _,                                     0) \
    X(password,                 setPassword,                 "password",                 Text,          _,                                     Secret) \
    X(roles,                    setRoles,                    "roles",                    TextList,      _,                                     StrictList) \
    X(safeOTPKey,               setSafeOTPKey,               "safeOTPKey",               Text,          _,                                     Secret) \
    X(safePassword,             setSafePassword,             "safePassword",             Text,          _,                                     Secret) \
    X(showPassword,             setShowPassword,             "showPassword",             Bool,          _,                                     0) \
    X(sortPriority,             setSortPriority,             "sortPriority",             Int,           _,                                     0) \
    X(unknownProperties,        setUnknownProperties,        "unknownProperties",        RawList,       _,                                     0) \
    X(user,                     setUser,                     "user",                     Text,          _,                                     0)
class OstrelPasswordListItem : public Record {
    QV_RECORD(OstrelPasswordListItem, Record, QV_FIELDS_OstrelPasswordListItem)
};

} // namespace models
