#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/enums/CheckoutExtensionStatus.h"

namespace models {

// A request to extend an active check-out (durations in minutes). The multifactor token is
// written only while the request holds one.
#define QV_FIELDS_OstrelPamCheckoutExtension(X) \
    X(approverID,           setApproverID,           "approverID",           Text,          _,                                     0) \
    X(approverMessage,      setApproverMessage,      "approverMessage",      Text,          _,                                     0) \
    X(approverName,         setApproverName,         "approverName",         Text,          _,                                     0) \
    X(checkoutID,           setCheckoutID,           "checkoutID",           Text,          _,                                     0) \
    X(decisionDateTime,     setDecisionDateTime,     "decisionDateTime",     DateTime,      _,                                     0) \
    X(grantedDuration,      setGrantedDuration,      "grantedDuration",      Int,           _,                                     0) \
    X(id,                   setId,                   "id",                   Text,          _,                                     0) \
    X(isMfaValidated,       setIsMfaValidated,       "isMfaValidated",       Bool,          _,                                     0) \
    X(mfaToken,             setMfaToken,             "mfaToken",             Text,          _,                                     Secret | OmitIfNull) \
    X(newEndDateTime,       setNewEndDateTime,       "newEndDateTime",       DateTime,      _,                                     0) \
    X(reason,               setReason,               "reason",               Text,          _,                                     0) \
    X(requestDateTime,      setRequestDateTime,      "requestDateTime",      DateTime,      _,                                     0) \
    X(requestedByUserID,    setRequestedByUserID,    "requestedByUserID",    Text,          _,                                     0) \
    X(requestedByUserName,  setRequestedByUserName,  "requestedByUserName",  Text,          _,                                     0) \
    X(requestedDuration,    setRequestedDuration,    "requestedDuration",    Int,           _,                                     0) \
    X(requestedEndDateTime, setRequestedEndDateTime, "requestedEndDateTime", DateTime,      _,                                     0) \
    X(reviewerID,           setReviewerID,           "reviewerID",           Text,          _,                                     0) \
    X(reviewerName,         setReviewerName,         "reviewerName",         Text,          _,                                     0) \
    X(status,               setStatus,               "status",               Enum,          CheckoutExtensionStatus,               0) \
    X(ticketNumber,         setTicketNumber,         "ticketNumber",         Text,          _,                                     0)
class OstrelPamCheckoutExtension : public Record {
    QV_RECORD(OstrelPamCheckoutExtension, Record, QV_FIELDS_OstrelPamCheckoutExtension)
};

} // namespace models
