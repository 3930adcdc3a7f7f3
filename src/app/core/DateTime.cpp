#include "core/DateTime.h"

#include <QTimeZone>

#include <cstdio>

namespace {

bool isLeap(qint64 y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int daysInMonth(qint64 y, int m)
{
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : kDays[m - 1];
}

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
qint64 daysFromCivil(qint64 y, int m, int d)
{
    y -= m <= 2;
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const qint64 yoe = y - era * 400;
    const qint64 doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const qint64 doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civilFromDays(qint64 z, qint64& y, int& m, int& d)
{
    z += 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const qint64 doe = z - era * 146097;
    const qint64 yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const qint64 doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const qint64 mp = (5 * doy + 2) / 153;
    d = int(doy - (153 * mp + 2) / 5 + 1);
    m = int(mp < 10 ? mp + 3 : mp - 9);
    y = yoe + era * 400 + (m <= 2);
}

// A hand-written matcher of the accepted grammar (no regex: tens of thousands of
// records are read at start-up).
class Parser {
public:
    explicit Parser(std::string_view s) : s_(s) {}

    bool run(DateTime& out)
    {
        size_t p = 0;
        int sign = 1;
        if (p < s_.size() && (s_[p] == '+' || s_[p] == '-')) {
            sign = s_[p] == '-' ? -1 : 1;
            ++p;
        }
        size_t digits = 0;
        while (p + digits < s_.size() && isDigit(s_[p + digits]) && digits < 6)
            ++digits;
        // The year takes 4 to 6 digits; like a greedy pattern, try the longest first.
        for (size_t len = digits; len >= 4; --len) {
            Fields f;
            f.year = sign * number(p, len);
            if (rest(p + len, f))
                return build(f, out);
        }
        return false;
    }

private:
    struct Fields {
        qint64 year = 0;
        int month = 0, day = 0, hour = 0, minute = 0, second = 0, micro = 0;
        bool zone = false;
        int offsetMinutes = 0;
    };

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }
    qint64 number(size_t p, size_t len) const
    {
        qint64 v = 0;
        for (size_t i = 0; i < len; ++i)
            v = v * 10 + (s_[p + i] - '0');
        return v;
    }
    bool two(size_t& p, int& v) const
    {
        if (p + 2 > s_.size() || !isDigit(s_[p]) || !isDigit(s_[p + 1]))
            return false;
        v = int(number(p, 2));
        p += 2;
        return true;
    }
    bool optional(size_t& p, char c) const
    {
        if (p < s_.size() && s_[p] == c) {
            ++p;
            return true;
        }
        return false;
    }

    bool rest(size_t p, Fields& f) const
    {
        optional(p, '-');
        if (!two(p, f.month))
            return false;
        optional(p, '-');
        if (!two(p, f.day))
            return false;
        if (p == s_.size())
            return true;
        if (s_[p] != 'T' && s_[p] != ' ')
            return false;
        ++p;
        if (!two(p, f.hour))
            return false;
        // Minutes, seconds and fraction: each optional, each needing the one before.
        {
            size_t q = p;
            optional(q, ':');
            if (two(q, f.minute)) {
                p = q;
                size_t r = p;
                optional(r, ':');
                if (two(r, f.second)) {
                    p = r;
                    if (p < s_.size() && (s_[p] == '.' || s_[p] == ',') && p + 1 < s_.size() && isDigit(s_[p + 1])) {
                        ++p;
                        int scale = 100000;
                        while (p < s_.size() && isDigit(s_[p])) {
                            if (scale > 0) {
                                f.micro += (s_[p] - '0') * scale;
                                scale /= 10;
                            }
                            ++p;
                        }
                    }
                }
            }
        }
        if (p == s_.size())
            return true;
        size_t z = p;
        optional(z, ' ');
        if (z < s_.size() && (s_[z] == 'Z' || s_[z] == 'z')) {
            f.zone = true;
            return z + 1 == s_.size();
        }
        if (z < s_.size() && (s_[z] == '+' || s_[z] == '-')) {
            const int zoneSign = s_[z] == '-' ? -1 : 1;
            ++z;
            int hours = 0, minutes = 0;
            if (!two(z, hours))
                return false;
            if (z < s_.size()) {
                optional(z, ':');
                if (!two(z, minutes) || z != s_.size())
                    return false;
            }
            f.zone = true;
            f.offsetMinutes = zoneSign * (hours * 60 + minutes);
            return true;
        }
        return false;
    }

    static bool build(const Fields& f, DateTime& out)
    {
        // Values the grammar admits but no calendar has (month 13, 25 o'clock) are refused
        // rather than rolled over into another date.
        if (f.month < 1 || f.month > 12 || f.day < 1 || f.day > daysInMonth(f.year, f.month) || f.hour > 23
            || f.minute > 59 || f.second > 59)
            return false;
        if (!f.zone) {
            out = DateTime(int(f.year), f.month, f.day, f.hour, f.minute, f.second, f.micro / 1000, f.micro % 1000,
                           false);
            return true;
        }
        qint64 days = daysFromCivil(f.year, f.month, f.day);
        qint64 minutes = f.hour * 60 + f.minute - f.offsetMinutes;
        const qint64 shift = minutes >= 0 ? minutes / 1440 : -((-minutes + 1439) / 1440);
        days += shift;
        minutes -= shift * 1440;
        qint64 y = 0;
        int m = 0, d = 0;
        civilFromDays(days, y, m, d);
        // A shift across the end of the widest year (+999999-12-31T23:00-01:00) gives
        // a year the writer would print with seven digits, which no reader accepts.
        if (y > 999999 || y < -999999)
            return false;
        out = DateTime(int(y), m, d, int(minutes / 60), int(minutes % 60), f.second, f.micro / 1000, f.micro % 1000,
                       true);
        return true;
    }

    std::string_view s_;
};

} // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, int microsecond,
                   bool utc)
    : year_(year), month_(month), day_(day), hour_(hour), minute_(minute), second_(second),
      micro_(millisecond * 1000 + microsecond), utc_(utc)
{
}

DateTime DateTime::parse(std::string_view text)
{
    DateTime result;
    if (!Parser(text).run(result))
        throw DateTimeFormatError(std::string(text));
    return result;
}

std::string DateTime::format(char separator) const
{
    char buf[64];
    int n = 0;
    if (year_ >= -9999 && year_ <= 9999)
        n = std::snprintf(buf, sizeof buf, year_ < 0 ? "-%04d" : "%04d", year_ < 0 ? -year_ : year_);
    else
        n = std::snprintf(buf, sizeof buf, "%c%06d", year_ < 0 ? '-' : '+', year_ < 0 ? -year_ : year_);
    n += std::snprintf(buf + n, sizeof buf - n, "-%02d-%02d%c%02d:%02d:%02d.%03d", month_, day_, separator, hour_,
                       minute_, second_, micro_ / 1000);
    if (micro_ % 1000 != 0)
        n += std::snprintf(buf + n, sizeof buf - n, "%03d", micro_ % 1000);
    if (utc_)
        buf[n++] = 'Z';
    return std::string(buf, size_t(n));
}

DateTime DateTime::fromQDateTime(const QDateTime& value)
{
    const bool utc = value.timeSpec() == Qt::UTC || value.timeSpec() == Qt::OffsetFromUTC;
    const QDateTime v = value.timeSpec() == Qt::OffsetFromUTC ? value.toUTC() : value;
    const QDate d = v.date();
    const QTime t = v.time();
    const int year = d.year() < 0 ? d.year() + 1 : d.year();
    return DateTime(year, d.month(), d.day(), t.hour(), t.minute(), t.second(), t.msec(), 0, utc);
}

QDateTime DateTime::toQDateTime() const
{
    // QDate has no year 0: the proleptic year 0 of ISO 8601 is 1 BC there.
    const int qYear = year_ <= 0 ? year_ - 1 : year_;
    return QDateTime(QDate(qYear, month_, day_), QTime(hour_, minute_, second_, micro_ / 1000),
                     utc_ ? Qt::UTC : Qt::LocalTime);
}
