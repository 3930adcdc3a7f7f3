#include "core/DateHelper.h"

#include "core/Clock.h"
#include "core/Translate.h"

#include <QDate>
#include <QRegularExpression>
#include <QTimeZone>

#include <unicode/datefmt.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/reldatefmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <memory>

namespace {

icu::UnicodeString toIcu(const QString& text)
{
    return icu::UnicodeString(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
}

QString fromIcu(const icu::UnicodeString& text)
{
    return QString(reinterpret_cast<const QChar*>(text.getBuffer()), text.length());
}

// Formats `date` with `format` in the date's own zone.
QString formatIn(icu::DateFormat& format, const QDateTime& date)
{
    std::unique_ptr<icu::TimeZone> zone;
    if (date.timeSpec() == Qt::UTC)
        zone.reset(icu::TimeZone::createTimeZone("UTC"));
    else if (date.timeSpec() == Qt::OffsetFromUTC || date.timeSpec() == Qt::TimeZone)
        zone.reset(icu::TimeZone::createTimeZone(toIcu(QString::fromUtf8(date.timeZone().id()))));
    else
        zone.reset(icu::TimeZone::createDefault());
    format.adoptTimeZone(zone.release());
    icu::UnicodeString out;
    format.format(UDate(date.toMSecsSinceEpoch()), out);
    return fromIcu(out);
}

const QRegularExpression& zoneSuffix()
{
    static const QRegularExpression pattern(QStringLiteral("(Z|z|[+-]\\d{2}:?\\d{2})$"));
    return pattern;
}

// The .NET fraction cut: the part after the first "." longer than six characters keeps
// its first five fraction digits, and a zone designator that followed them.
QString cutDotNetFraction(const QString& text)
{
    QStringList parts = text.split(u'.');
    if (parts.size() >= 2 && parts[1].size() > 6) {
        const QRegularExpressionMatch zone = zoneSuffix().match(parts[1]);
        const QString designator = zone.hasMatch() ? zone.captured(0) : QString();
        QString digits = parts[1].left(parts[1].size() - designator.size());
        parts[1] = digits.left(5) + designator;
    }
    return parts.join(u'.');
}

std::optional<DateTime> utcFrom(int year, int month, int day, int hour, int minute, int second)
{
    if (!QDate::isValid(year, month, day) || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return DateTime(year, month, day, hour, minute, second, 0, 0, true);
}

// The fixed US patterns of the audit dates, each matched as a whole and in range.
std::optional<DateTime> parseUsPatterns(const QString& text)
{
    static const QRegularExpression full(
        QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4}) (\\d{1,2}):(\\d{2}):(\\d{2})$"));
    static const QRegularExpression twelve(
        QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4}) (\\d{1,2}):(\\d{2}):(\\d{2}) (AM|PM|am|pm)$"));
    static const QRegularExpression minutes(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4}) (\\d{1,2}):(\\d{2})$"));
    static const QRegularExpression dateOnly(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    auto n = [](const QRegularExpressionMatch& m, int i) { return m.captured(i).toInt(); };
    if (auto m = full.match(text); m.hasMatch()) {
        if (auto d = utcFrom(n(m, 3), n(m, 1), n(m, 2), n(m, 4), n(m, 5), n(m, 6)))
            return d;
    }
    if (auto m = twelve.match(text); m.hasMatch()) {
        const int hour = n(m, 4);
        if (hour >= 1 && hour <= 12) {
            const bool pm = m.captured(7).compare(QStringLiteral("PM"), Qt::CaseInsensitive) == 0;
            if (auto d = utcFrom(n(m, 3), n(m, 1), n(m, 2), hour % 12 + (pm ? 12 : 0), n(m, 5), n(m, 6)))
                return d;
        }
    }
    if (auto m = minutes.match(text); m.hasMatch()) {
        if (auto d = utcFrom(n(m, 3), n(m, 1), n(m, 2), n(m, 4), n(m, 5), 0))
            return d;
    }
    if (auto m = dateOnly.match(text); m.hasMatch()) {
        if (auto d = utcFrom(n(m, 3), n(m, 1), n(m, 2), 0, 0, 0))
            return d;
    }
    return std::nullopt;
}

icu::Locale localeFor(const QString& languageCode)
{
    return languageCode.isEmpty() ? icu::Locale::getDefault() : icu::Locale(languageCode.toUtf8().constData());
}

qint64 microsecondsFromNow(const DateTime& date)
{
    const QDateTime value = date.toQDateTime();
    return (value.toMSecsSinceEpoch() - Clock::instance().nowMs()) * 1000 + date.microsecond();
}

QString unitText(const char* key, bool lower)
{
    const QString text = Translate(QString::fromLatin1(key));
    return lower ? text.toLower() : text;
}

} // namespace

std::optional<QString> DateHelper::format(const QString& pattern, const std::optional<QDateTime>& date)
{
    if (!date)
        return std::nullopt;
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat formatter(toIcu(pattern), icu::Locale::getDefault(), status);
    if (U_FAILURE(status))
        return date->toString(pattern);
    return formatIn(formatter, *date);
}

std::optional<DateTime> DateHelper::parseFromDotNet(const std::optional<QString>& text)
{
    if (!text || text->isEmpty())
        return std::nullopt;
    return DateTime::parse(cutDotNetFraction(*text));
}

std::optional<DateTime> DateHelper::parseFromDotNetLenient(const std::optional<QString>& text)
{
    try {
        return parseFromDotNet(text);
    } catch (const DateTimeFormatError&) {
        return std::nullopt;
    }
}

bool DateHelper::hasTimeZone(const QString& text)
{
    return zoneSuffix().match(text).hasMatch();
}

std::optional<DateTime> DateHelper::parseConnectionDate(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    const QString trimmed = text->trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const QString iso = hasTimeZone(trimmed) ? trimmed : trimmed + u'Z';
    try {
        const DateTime date = DateTime::parse(iso);
        if (date.isUtc())
            return date;
        // The zone pattern also matches the month and day of a compact date such as
        // "2024-0305": that text has no zone after all, and audit dates without one are UTC.
        return DateTime(date.year(), date.month(), date.day(), date.hour(), date.minute(), date.second(),
                        date.millisecond(), date.microsecond(), true);
    } catch (const DateTimeFormatError&) {
    }
    return parseUsPatterns(trimmed);
}

QString DateHelper::relativeTimeText(qint64 seconds, const QString& languageCode)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::RelativeDateTimeFormatter formatter(localeFor(languageCode), status);
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        formatter = icu::RelativeDateTimeFormatter(icu::Locale::getEnglish(), status);
    }
    const qint64 magnitude = seconds < 0 ? -seconds : seconds;
    const int sign = seconds < 0 ? -1 : 1;
    double amount;
    URelativeDateTimeUnit unit;
    if (magnitude < 60) {
        amount = double(magnitude);
        unit = UDAT_REL_UNIT_SECOND;
    } else if (magnitude < 3600) {
        amount = double(magnitude / 60);
        unit = UDAT_REL_UNIT_MINUTE;
    } else if (magnitude < 86400) {
        amount = double(magnitude / 3600);
        unit = UDAT_REL_UNIT_HOUR;
    } else if (magnitude < 86400LL * 30) {
        amount = double(magnitude / 86400);
        unit = UDAT_REL_UNIT_DAY;
    } else if (magnitude < 86400LL * 365) {
        amount = double(magnitude / (86400LL * 30));
        unit = UDAT_REL_UNIT_MONTH;
    } else {
        amount = double(magnitude / (86400LL * 365));
        unit = UDAT_REL_UNIT_YEAR;
    }
    icu::UnicodeString out;
    formatter.formatNumeric(sign * amount, unit, out, status);
    if (U_FAILURE(status))
        return QString();
    return fromIcu(out);
}

QString DateHelper::timeAgo(const QString& isoText)
{
    const DateTime date = DateTime::parse(isoText);
    const qint64 difference = -microsecondsFromNow(date);
    const qint64 wholeDays = difference / 86'400'000'000LL;
    const qint64 seconds = difference / 1'000'000;
    qint64 n;
    const char* unit;
    if (wholeDays < 30) {
        if (seconds < 86400)
            return relativeTimeText(-seconds, appLocalizations_GetLanguageCode());
        n = (seconds + 86399) / 86400;
        unit = n < 2 ? "lblDay" : "lblDays";
    } else {
        n = wholeDays / 30;
        unit = n > 1 ? "lblMonths" : "lblMonth";
    }
    return Translate(QStringLiteral("lblAgoSuffixFormat"), QString::number(n) + u' ' + unitText(unit, true));
}

std::optional<QString> DateHelper::expirationStatus(const std::optional<QDateTime>& date)
{
    if (!date)
        return std::nullopt;
    const qint64 d = (date->toMSecsSinceEpoch() - Clock::instance().nowMs()) * 1000;
    if (d < 0)
        return relativeTimeText(d / 1'000'000, appLocalizations_GetLanguageCode());
    const qint64 m = d / 60'000'000LL;
    const qint64 h = d / 3'600'000'000LL;
    const qint64 days = d / 86'400'000'000LL;
    qint64 n;
    const char* singular;
    const char* plural;
    if (m < 60) {
        n = m;
        singular = "lblMinute";
        plural = "lblMinutes";
    } else if (h < 24) {
        n = h + (m % 60 >= 30 ? 1 : 0);
        singular = "lblHour";
        plural = "lblHours";
    } else if (days < 30) {
        n = days + (h % 24 >= 12 ? 1 : 0);
        singular = "lblDay";
        plural = "lblDays";
    } else if (days < 365) {
        n = days / 30 + (days % 30 >= 15 ? 1 : 0);
        singular = "lblMonth";
        plural = "lblMonths";
    } else {
        n = days / 365 + (days % 365 >= 183 ? 1 : 0);
        singular = "lblYear";
        plural = "lblYears";
    }
    return Translate(QStringLiteral("lblIn")) + u' ' + QString::number(n) + u' ' +
           unitText(n == 1 ? singular : plural, false);
}

std::optional<QString> DateHelper::resolveLocale()
{
    const QString code = appLocalizations_GetLanguageCode();
    if (code.isEmpty())
        return std::nullopt;
    return code;
}

QString DateHelper::formatDateTimeLong(const QDateTime& date)
{
    const std::optional<QString> language = resolveLocale();
    const icu::Locale locale = localeFor(language.value_or(QString()));
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateFormat> formatter(
        icu::DateFormat::createInstanceForSkeleton(icu::UnicodeString("yMMMdjm"), locale, status));
    if (!formatter || U_FAILURE(status))
        return date.toString(Qt::ISODate);
    return formatIn(*formatter, date);
}

QString DateHelper::buildRecoveryKeyExpiryFromNow()
{
    return Clock::instance().nowLocal().addSecs(2'592'000).toString(QStringLiteral("yyyy-MM-dd"));
}

int DateEx::compareToWithNull(const std::optional<DateTime>& a, const std::optional<DateTime>& b)
{
    if (!a && !b)
        return 0;
    if (!a)
        return -1;
    if (!b)
        return 1;
    const QDateTime x = a->toQDateTime();
    const QDateTime y = b->toQDateTime();
    if (x == y) {
        // Equal to the millisecond: the microseconds decide.
        return a->microsecond() < b->microsecond() ? -1 : (a->microsecond() > b->microsecond() ? 1 : 0);
    }
    return x < y ? -1 : 1;
}
