#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/enums/PamCheckoutStatus.h"
#include "models/ostrel/PamResolvedPermissionViewModel.h"

namespace models {

// One privileged-access check-out: who asked for which account, when and for how long, why,
// in which state it is and which elevation was asked for. "durationMode" 0 takes "duration"
// minutes, 1 runs from "checkoutDateTime" to "requestEndTime". The multifactor token is
// written only while the check-out holds one.
#define QV_FIELDS_OstrelPamCheckout(X) \
    X(adminCredentialID,    setAdminCredentialID,    "adminCredentialID",    Text,          _,                                     0) \
    X(approverID,           setApproverID,           "approverID",           Text,          _,                                     0) \
    X(approverMessage,      setApproverMessage,      "approverMessage",      Text,          _,                                     0) \
    X(approverName,         setApproverName,         "approverName",         Text,          _,                                     0) \
    X(checkInDateTime,      setCheckInDateTime,      "checkInDateTime",      DateTime,      _,                                     0) \
    X(checkoutDateTime,     setCheckoutDateTime,     "checkoutDateTime",     DateTime,      _,                                     0) \
    X(credentialID,         setCredentialID,         "credentialID",         Text,          _,                                     0) \
    X(credentialImageBytes, setCredentialImageBytes, "credentialImageBytes", Text,          _,                                     0) \
    X(credentialImageName,  setCredentialImageName,  "credentialImageName",  Text,          _,                                     0) \
    X(credentialName,       setCredentialName,       "credentialName",       Text,          _,                                     0) \
    X(credentialType,       setCredentialType,       "credentialType",       Int,           _,                                     0) \
    X(duration,             setDuration,             "duration",             Int,           _,                                     0) \
    X(durationMode,         setDurationMode,         "durationMode",         Int,           _,                                     0) \
    X(id,                   setId,                   "id",                   Text,          _,                                     0) \
    X(jitElevationSettings, setJitElevationSettings, "jitElevationSettings", Any,           _,                                     0) \
    X(mfaToken,             setMfaToken,             "mfaToken",             Text,          _,                                     Secret | OmitIfNull) \
    X(reason,               setReason,               "reason",               Text,          _,                                     0) \
    X(requestDateTime,      setRequestDateTime,      "requestDateTime",      DateTime,      _,                                     0) \
    X(requestEndTime,       setRequestEndTime,       "requestEndTime",       DateTime,      _,                                     0) \
    X(resolvedPermissions,  setResolvedPermissions,  "resolvedPermissions",  Record,        PamResolvedPermissionViewModel,        0) \
    X(reviewerID,           setReviewerID,           "reviewerID",           Text,          _,                                     0) \
    X(status,               setStatus,               "status",               Enum,          PamCheckoutStatus,                     0) \
    X(ticketNumber,         setTicketNumber,         "ticketNumber",         Text,          _,                                     0) \
    X(ticketsSelection,     setTicketsSelection,     "ticketsSelection",     RawList,       _,                                     0) \
    X(userID,               setUserID,               "userID",               Text,          _,                                     0) \
    X(userName,             setUserName,             "userName",             Text,          _,                                     0) \
    X(isMfaValidated,       setIsMfaValidated,       "isMfaValidated",       Bool,          _,                                     0) \
    X(hasPendingExtension,  setHasPendingExtension,  "hasPendingExtension",  Bool,          _,                                     0) \
    X(extensionCount,       setExtensionCount,       "extensionCount",       Int,           _,                                     0)
class OstrelPamCheckout : public Record {
    QV_RECORD(OstrelPamCheckout, Record, QV_FIELDS_OstrelPamCheckout)

public:
    // The requested end when set; else the start plus "duration" minutes when the start is
    // set and the duration is above 0; else none.
    std::optional<DateTime> effectiveEndTime() const;

    // A copy to edit and send; the check-out it was made from keeps its values. Nested
    // values are copied too (records are values).
    OstrelPamCheckout clone() const { return *this; }

    // Whether the check-out asks for just-in-time elevation, read from the elevation
    // settings in their JSON form (as read, or as written by an elevation record): a local
    // account asks for sudo with "isSudoAccessRequested" true, a domain or cloud directory
    // account asks for at least one group in "groupsRequested"; other kinds never ask.
    bool hasJitElevationRequested() const;
};

} // namespace models
