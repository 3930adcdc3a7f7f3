#include "core/CustomDateTimeConverter.h"

#include "core/DateHelper.h"

std::optional<DateTime> CustomDateTimeConverter::fromJson(const std::optional<QString>& text)
{
    return DateHelper::parseFromDotNet(text);
}

QString CustomDateTimeConverter::toJson(const std::optional<DateTime>& value)
{
    return value ? QString::fromStdString(value->format(' ')) : QString();
}
