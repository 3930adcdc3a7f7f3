#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/enums/CheckoutApprovalMode.h"
#include "models/enums/CheckoutReasonMode.h"
#include "models/enums/OstrelEntryAction.h"
#include "models/ostrel/OstrelPamUserSummary.h"

namespace models {

// What the server says must happen before a session of an entry opens.
#define QV_FIELDS_OstrelNextAction(X) \
    X(message,              setMessage,              "message",              Text,          _,                                     0) \
    X(nextAction,           setNextAction,           "nextAction",           Enum,          OstrelEntryAction,                     0) \
    X(checkoutApprovalMode, setCheckoutApprovalMode, "checkoutApprovalMode", Enum,          CheckoutApprovalMode,                  0) \
    X(checkoutDefaultTime,  setCheckoutDefaultTime,  "checkoutDefaultTime",  Int,           _,                                     0) \
    X(checkoutReasonMode,   setCheckoutReasonMode,   "checkoutReasonMode",   Enum,          CheckoutReasonMode,                    0) \
    X(credentialID,         setCredentialID,         "credentialID",         Text,          _,                                     0) \
    X(credentialLabel,      setCredentialLabel,      "credentialLabel",      Text,          _,                                     0) \
    X(approverList,         setApproverList,         "approverList",         RecordList,    OstrelPamUserSummary,                  StrictList)
class OstrelNextAction : public Record {
    QV_RECORD(OstrelNextAction, Record, QV_FIELDS_OstrelNextAction)
};

} // namespace models
