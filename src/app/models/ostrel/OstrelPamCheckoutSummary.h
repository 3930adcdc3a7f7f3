#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/ostrel/OstrelUserListItem.h"
#include "models/enums/PamConnectionType.h"
#include "models/pam/PamJitElevationInfo.h"

namespace models {

// What the server tells the check-out views about a check-out's account: its elevation
// settings and kind, the longest default time and the people involved. The people are
// the server's user list items.
#define QV_FIELDS_OstrelPamCheckoutSummary(X) \
    X(jitElevationSettings,   setJitElevationSettings,   "jitElevationSettings",   Record,        PamJitElevationInfo,                   0) \
    X(type,                   setType,                   "type",                   Enum,          PamConnectionType,                     0) \
    X(maxCheckoutDefaultTime, setMaxCheckoutDefaultTime, "maxCheckoutDefaultTime", Int,           _,                                     0) \
    X(approvers,              setApprovers,              "approvers",              RecordList,    OstrelUserListItem,                    StrictList) \
    X(reviewer,               setReviewer,               "reviewer",               Record,        OstrelUserListItem,                    0) \
    X(requester,              setRequester,              "requester",              Record,        OstrelUserListItem,                    0)
class OstrelPamCheckoutSummary : public Record {
    QV_RECORD(OstrelPamCheckoutSummary, Record, QV_FIELDS_OstrelPamCheckoutSummary)
};

} // namespace models
