#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/enums/OTPCombineMode.h"

namespace models {

// How an account's one-time password is combined with its password.
#define QV_FIELDS_OstrelOtpCombineInfo(X) \
    X(combineMode,   setCombineMode,   "combineMode",   Enum,          OTPCombineMode,                        0) \
    X(combineString, setCombineString, "combineString", Text,          _,                                     0)
class OstrelOtpCombineInfo : public Record {
    QV_RECORD(OstrelOtpCombineInfo, Record, QV_FIELDS_OstrelOtpCombineInfo)
};

} // namespace models
