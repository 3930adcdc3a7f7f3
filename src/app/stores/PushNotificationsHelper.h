#pragma once

#include "models/TwoFactorEntry.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <optional>

// The paired two-factor entries that receive push approvals, in the order the
// push-notification view shows them.
class PushNotificationsHelper {
public:
    PushNotificationsHelper() = delete;

    // The registry's push entries as they come; a row that could not be read is
    // null at its place.
    static QCoro::Task<QList<std::optional<TwoFactorEntry>>> getPushNotificationEntries();

    // Sorts in place: highest order number first, then by name in UTF-16 code-unit
    // order (upper case before lower case). An absent or unreadable order number,
    // and an absent entry, count as 0; absent entries go after the readable ones
    // of order 0. Returns the same list.
    static QList<std::optional<TwoFactorEntry>>& sortEntries(QList<std::optional<TwoFactorEntry>>& entries);

    // True when exactly one row was deleted.
    static QCoro::Task<bool> deletePushNotificationEntry(QString id);

    // The order number of an entry: its entryOrder as a decimal integer, else 0.
    static qint64 orderOf(const std::optional<TwoFactorEntry>& entry);
};
