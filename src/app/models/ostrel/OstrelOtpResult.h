#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/ostrel/OstrelOtpInfo.h"

namespace models {

// A one-time password that the server resolved for an entry, with the generator's settings
// when asked for. No key has a default.
#define QV_FIELDS_OstrelOtpResult(X) \
    X(code,             setCode,             "code",             Text,          _,                                     Secret) \
    X(endTimeUTC,       setEndTimeUTC,       "endTimeUTC",       Text,          _,                                     0) \
    X(otpInfo,          setOtpInfo,          "otpInfo",          Record,        OstrelOtpInfo,                         0) \
    X(remainingSeconds, setRemainingSeconds, "remainingSeconds", Int,           _,                                     0) \
    X(status,           setStatus,           "status",           Int,           _,                                     0)
class OstrelOtpResult : public Record {
    QV_RECORD(OstrelOtpResult, Record, QV_FIELDS_OstrelOtpResult)
};

} // namespace models
