#pragma once

#include "core/DateTime.h"

#include <QString>

#include <optional>

class DateHelper {
public:
    // Dates of the .NET back ends carry up to seven fraction digits: when the text
    // after the first "." is longer than six, its digits are cut to five before the
    // ISO 8601 parse (a zone after them is kept). None or the empty text give none;
    // a text that still does not parse throws DateTimeFormatError.
    static std::optional<DateTime> parseFromDotNet(const std::optional<QString>& text);
};

class DateEx {
public:
    // Missing dates sort before all present ones: 0 when both are missing.
    static int compareToWithNull(const std::optional<DateTime>& a, const std::optional<DateTime>& b);
};
