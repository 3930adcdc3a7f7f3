#include "core/DateHelper.h"

std::optional<DateTime> DateHelper::parseFromDotNet(const std::optional<QString>& text)
{
    if (!text || text->isEmpty()) {
        return std::nullopt;
    }
    QString value = *text;
    const qsizetype dot = value.indexOf(QLatin1Char('.'));
    if (dot >= 0 && value.size() - dot - 1 > 6) {
        // Only the fraction digits are cut: a zone after them ("Z", "+02:00") stays,
        // or a UTC time would be read as a local one.
        qsizetype end = dot + 1;
        while (end < value.size() && value.at(end).isDigit()) {
            ++end;
        }
        const qsizetype digits = end - dot - 1;
        if (digits > 5) {
            value = value.left(dot + 1 + 5) + value.mid(end);
        }
    }
    return DateTime::parse(value);
}

int DateEx::compareToWithNull(const std::optional<DateTime>& a, const std::optional<DateTime>& b)
{
    if (!a && !b) {
        return 0;
    }
    if (!a) {
        return -1;
    }
    if (!b) {
        return 1;
    }
    const QDateTime x = a->toQDateTime();
    const QDateTime y = b->toQDateTime();
    if (x == y) {
        // Equal to the millisecond: the microseconds decide.
        return a->microsecond() < b->microsecond() ? -1 : (a->microsecond() > b->microsecond() ? 1 : 0);
    }
    return x < y ? -1 : 1;
}
