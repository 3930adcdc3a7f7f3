#pragma once

#include "core/DateTime.h"

#include <QString>

#include <optional>

// The date form of records that the .NET back ends write with seven fraction digits.
class CustomDateTimeConverter {
public:
    // Through DateHelper::parseFromDotNet: none or the empty text give none.
    static std::optional<DateTime> fromJson(const std::optional<QString>& text);
    // The empty text for none, else "yyyy-MM-dd HH:mm:ss.mmm" (microseconds when
    // not zero, "Z" for UTC).
    static QString toJson(const std::optional<DateTime>& value);
};
