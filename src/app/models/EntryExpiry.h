#pragma once

#include "core/DateTime.h"

#include <QString>

#include <optional>

namespace models {

class Connection;
class DataEntryConnection;

// Expiry of an entry's settings, for the vault tree, the status banner, the dashboard
// and the check-out views. The date is the meta information's expiration; without
// one, a credit card, serial or passport data entry's own expiry field. "Now" is the
// current local time of Clock::instance(), read once per call.
class EntryExpiry {
public:
    EntryExpiry() = delete;

    // The status identifier of an expired entry.
    static inline const QString kExpiredStatus = QStringLiteral("{7B926104-9C7E-4c91-BDAC-DFCCC36B8D70}");
    // The expiry window: 43,200 minutes (30 days).
    static constexpr qint64 kExpiringWindowMinutes = 43200;

    // True when the date has passed; false for no date.
    static bool isDateAfterNow(const std::optional<DateTime>& date);
    // The card's full expiry date, else the first day of its month and year texts at
    // 00:00 local time; none when either text is missing or not a number.
    static std::optional<DateTime> creditCardExpirationDate(const DataEntryConnection& dataEntry);
    static bool isExpired(const Connection* connection);
    // Expires more than 0 and at most 43,200 whole minutes from now.
    static bool isExpiring(const Connection* connection);
    // The expiry date as a local time; none without one.
    static std::optional<DateTime> expiringDate(const Connection* connection);
    // "in 3 days" and the like (translated keys); none without an expiry date.
    static std::optional<QString> expirationStatus(const Connection* connection);
};

} // namespace models
