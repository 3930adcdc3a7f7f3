#pragma once

#include "core/JsonFwd.h"

#include <QDateTime>
#include <QString>

#include <optional>

// "created" of a recent connection: ISO-8601 text in JSON, a time in memory; null stays null.
Json recentTimeToJson(const std::optional<QDateTime>& time);
std::optional<QDateTime> recentTimeFromJson(const Json& row, const char* key);
