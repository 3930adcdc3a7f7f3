#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"
#include "models/enums/PamCheckoutDurationMode.h"
#include "models/enums/PamCheckoutStatus.h"
#include "models/enums/PamConnectionType.h"
#include "models/pam/PamCredentialSettingsDto.h"
#include "models/pam/PamPermissions.h"
#include "models/pam/PamTicket.h"

namespace models {

// One check-out of a privileged account, as the server keeps it. "UnknownProperties" stands in its
// alphabetical place, and the vault key is "VaultId".
#define QV_FIELDS_PamCheckout(X) \
    X(approverID,             setApproverID,             "ApproverID",             Text,       _,                        0) \
    X(approverMessage,        setApproverMessage,        "ApproverMessage",        Text,       _,                        Resolve) \
    X(approverName,           setApproverName,           "ApproverName",           Text,       _,                        Resolve) \
    X(checkInDateTime,        setCheckInDateTime,        "CheckInDateTime",        DateTime,   _,                        0) \
    X(checkoutDateTime,       setCheckoutDateTime,       "CheckoutDateTime",       DateTime,   _,                        0) \
    X(credentialID,           setCredentialID,           "CredentialID",           Text,       _,                        0) \
    X(credentialName,         setCredentialName,         "CredentialName",         Text,       _,                        Resolve) \
    X(duration,               setDuration,               "Duration",               Int,        _,                        0) \
    X(durationMode,           setDurationMode,           "DurationMode",           Enum,       PamCheckoutDurationMode,  0) \
    X(hasPendingExtension,    setHasPendingExtension,    "HasPendingExtension",    Bool,       _,                        0) \
    X(id,                     setId,                     "ID",                     Text,       _,                        0) \
    X(isMfaValidated,         setIsMfaValidated,         "IsMfaValidated",         Bool,       _,                        0) \
    X(jitElevationSettings,   setJitElevationSettings,   "JitElevationSettings",   Record,     PamCredentialSettingsDto, Resolve) \
    X(mfaToken,               setMfaToken,               "MfaToken",               Text,       _,                        Secret | Resolve) \
    X(pamType,                setPamType,                "PamType",                Enum,       PamConnectionType,        0) \
    X(reason,                 setReason,                 "Reason",                 Text,       _,                        Resolve) \
    X(requestDateTime,        setRequestDateTime,        "RequestDateTime",        DateTime,   _,                        0) \
    X(requestEndTime,         setRequestEndTime,         "RequestEndTime",         DateTime,   _,                        0) \
    X(resetPasswordOnCheckin, setResetPasswordOnCheckin, "ResetPasswordOnCheckin", Bool,       _,                        0) \
    X(resolvedPermissions,    setResolvedPermissions,    "ResolvedPermissions",    Record,     PamPermissions,           Resolve) \
    X(reviewerID,             setReviewerID,             "ReviewerID",             Text,       _,                        0) \
    X(status,                 setStatus,                 "Status",                 Enum,       PamCheckoutStatus,        0) \
    X(ticketNumber,           setTicketNumber,           "TicketNumber",           Text,       _,                        Resolve) \
    X(ticketsSelection,       setTicketsSelection,       "TicketsSelection",       RecordList, PamTicket,                Resolve) \
    X(unknownProperties,      setUnknownProperties,      "UnknownProperties",      RawList,    _,                        0) \
    X(userID,                 setUserID,                 "UserID",                 Text,       _,                        0) \
    X(userName,               setUserName,               "UserName",               Text,       _,                        Resolve) \
    X(vaultId,                setVaultId,                "VaultId",                Text,       _,                        0)

class PamCheckout : public Record {
    QV_RECORD(PamCheckout, Record, QV_FIELDS_PamCheckout)
};

} // namespace models
