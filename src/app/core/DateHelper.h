#pragma once

#include "core/DateTime.h"

#include <QDateTime>
#include <QString>

#include <optional>

// The date functions of the application: reading the back ends' date texts, formatting
// by pattern and in the long local form, relative texts ("in 2 hours", "3 days ago")
// and the expiry printed on a recovery kit. "Now" comes from Clock::instance().
class DateHelper {
public:
    DateHelper() = delete;

    // The date in a CLDR pattern ("yyyy-MM-dd HH:mm"), in the default formatting locale
    // and in the date's own zone; null for a null date.
    static std::optional<QString> format(const QString& pattern, const std::optional<QDateTime>& date);

    // The cloud service's .NET date texts: a fraction longer than six characters is cut
    // to its first five digits (a zone designator after it is kept), then the text is
    // read as ISO 8601. Null for a null or empty text. The strict form throws
    // DateTimeFormatError for a text that is no date; the lenient form gives null.
    static std::optional<DateTime> parseFromDotNet(const std::optional<QString>& text);
    static std::optional<DateTime> parseFromDotNetLenient(const std::optional<QString>& text);

    // Audit dates of entries: a text without a zone counts as UTC; when it is no ISO
    // text, "MM/dd/yyyy HH:mm:ss", "MM/dd/yyyy hh:mm:ss a", "MM/dd/yyyy HH:mm" and
    // "MM/dd/yyyy" are tried strictly, as UTC. Null when nothing matches.
    static std::optional<DateTime> parseConnectionDate(const std::optional<QString>& text);
    // True when the text ends in a zone designator (Z, z, +hh[:]mm, -hh[:]mm).
    static bool hasTimeZone(const QString& text);

    // A relative text for a past date of the notification lists. Throws
    // DateTimeFormatError for a text that is no date.
    static QString timeAgo(const QString& isoText);
    // "in 3 days" for a future date, the relative-time text for a past one; null for null.
    static std::optional<QString> expirationStatus(const std::optional<QDateTime>& date);
    // The abbreviated-month date and the locale's hour and minute.
    static QString formatDateTimeLong(const QDateTime& date);
    // The current UI language code, or null when there is none yet.
    static std::optional<QString> resolveLocale();
    // The local date 30 days (2,592,000 s) from now, as "yyyy-MM-dd".
    static QString buildRecoveryKeyExpiryFromNow();

    // The platform's relative-time text ("2 hours ago", "in 5 minutes") for a date
    // `seconds` from now, in a language ("" for the default locale).
    static QString relativeTimeText(qint64 seconds, const QString& languageCode);
};

class DateEx {
public:
    // Missing dates sort before all present ones: 0 when both are missing.
    static int compareToWithNull(const std::optional<DateTime>& a, const std::optional<DateTime>& b);
};
