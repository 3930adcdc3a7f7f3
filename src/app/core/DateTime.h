#pragma once

#include <QDateTime>
#include <QString>

#include <compare>
#include <stdexcept>
#include <string>
#include <string_view>

// A wall-clock date and time with microseconds, either UTC or local. Records keep
// their dates in this form because the stored text distinguishes UTC from local
// time and carries microseconds, both of which must survive a read and a write.
class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             int millisecond = 0, int microsecond = 0, bool utc = false);

    // Parses the ISO 8601 forms the records accept: an optional sign and a year of
    // 4 to 6 digits, month and day (the "-" optional), then optionally "T" or a space
    // with hours, optional minutes, seconds and a fraction ("." or ","), and an
    // optional zone ("Z", or +hh[:mm] / -hh[:mm], a space allowed before it).
    // With a zone the result is UTC (shifted by the offset); without one it is local.
    // Fraction digits beyond microseconds are dropped. Throws DateTimeFormatError.
    static DateTime parse(std::string_view text);
    static DateTime parse(const QString& text) { return parse(std::string_view(text.toStdString())); }

    // "yyyy-MM-ddTHH:mm:ss.mmm", then three microsecond digits when they are not
    // zero, then "Z" for a UTC value. Years outside -9999..9999 take a sign and six digits.
    std::string toIso8601String() const { return format('T'); }
    QString toIso8601() const { return QString::fromStdString(toIso8601String()); }
    // The same with another separator between date and time (a blank in display forms).
    std::string format(char dateTimeSeparator) const;

    static DateTime fromQDateTime(const QDateTime& value);
    QDateTime toQDateTime() const;

    int year() const { return year_; }
    int month() const { return month_; }
    int day() const { return day_; }
    int hour() const { return hour_; }
    int minute() const { return minute_; }
    int second() const { return second_; }
    int millisecond() const { return micro_ / 1000; }
    int microsecond() const { return micro_ % 1000; }
    bool isUtc() const { return utc_; }

    bool operator==(const DateTime&) const = default;

private:
    int year_ = 1970;
    int month_ = 1;
    int day_ = 1;
    int hour_ = 0;
    int minute_ = 0;
    int second_ = 0;
    int micro_ = 0; // microseconds within the second, 0..999999
    bool utc_ = false;
};

// Bad date-time text. The message is always "Invalid date format"; the text is kept
// apart so that callers decide whether it may be shown.
class DateTimeFormatError : public std::runtime_error {
public:
    explicit DateTimeFormatError(std::string source)
        : std::runtime_error("Invalid date format"), source_(std::move(source)) {}
    const std::string& source() const { return source_; }

private:
    std::string source_;
};
