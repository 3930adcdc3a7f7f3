#pragma once

#include "models/Audit.h"
#include "models/RecordDefaults.h"
#include "models/RecordMacros.h"

namespace models {

// One check-out in force on an entry.
#define QV_FIELDS_CheckoutRecord(X)                                                                                \
    X(userId, setUserId, "userId", Text, _, 0)                                                                     \
    X(checkedOutAt, setCheckedOutAt, "checkedOutAt", DateTime, _, 0)                                               \
    X(expirationDate, setExpirationDate, "expirationDate", DateTime, _, 0)                                         \
    X(comment, setComment, "comment", Text, _, 0)                                                                  \
    X(machineName, setMachineName, "machineName", Text, _, 0)
class CheckoutRecord : public Record {
    QV_RECORD(CheckoutRecord, Record, QV_FIELDS_CheckoutRecord)

    // Expired once the current time (UTC) has reached the expiration date; a record
    // without one never expires.
    bool isExpired() const;
};

// What is happening to an entry right now: locked, opened, broken or checked out, by
// whom and until when. Every key is written; a missing or null check-out list reads as
// empty, while a state built in code without one writes it as null.
#define QV_FIELDS_EntryState(X)                                                                                    \
    X(checkoutAudit, setCheckoutAudit, "checkoutAudit", Record, Audit, 0)                                          \
    X(lockedAudit, setLockedAudit, "lockedAudit", Record, Audit, 0)                                                \
    X(openedAudit, setOpenedAudit, "openedAudit", Record, Audit, 0)                                                \
    X(brokenAudit, setBrokenAudit, "brokenAudit", Record, Audit, 0)                                                \
    X(comment, setComment, "comment", Text, _, 0)                                                                  \
    X(entryId, setEntryId, "entryId", Text, _, 0)                                                                  \
    X(entryName, setEntryName, "entryName", Text, _, 0)                                                            \
    X(expirationDate, setExpirationDate, "expirationDate", DateTime, _, 0)                                         \
    X(isCheckedOut, setIsCheckedOut, "isCheckedOut", Bool, _, 0)                                                   \
    X(isLockedForEdit, setIsLockedForEdit, "isLockedForEdit", Bool, _, 0)                                          \
    X(isLockedForCheckInFailed, setIsLockedForCheckInFailed, "isLockedForCheckInFailed", Bool, _, 0)               \
    X(isOpened, setIsOpened, "isOpened", Bool, _, 0)                                                               \
    X(machineName, setMachineName, "machineName", Text, _, 0)                                                      \
    X(vaultId, setVaultId, "vaultId", Text, _, 0)                                                                  \
    X(isBroken, setIsBroken, "isBroken", Bool, _, 0)                                                               \
    X(checkoutApprovalRequestId, setCheckoutApprovalRequestId, "checkoutApprovalRequestId", Text, _, 0)            \
    X(activeCheckouts, setActiveCheckouts, "activeCheckouts", RecordList, CheckoutRecord, 0)
class EntryState : public Record {
    QV_RECORD(EntryState, Record, QV_FIELDS_EntryState)

    // With check-outs in force, one of them by this user and not expired; otherwise the
    // user last named by the check-out audit.
    bool isCheckedOutByUser(const std::optional<QString>& userId) const;
    bool isLastUserCheckoutModifiedBy(const std::optional<QString>& userId) const;
    // With check-outs in force, all of them expired; otherwise no expiration date in the
    // future.
    bool isExpiredCheckout() const;
    bool isValidCheckout() const { return isCheckedOut().value_or(false) && !isExpiredCheckout(); }
};

} // namespace models
