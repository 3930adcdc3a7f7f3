#pragma once

#include "core/JsonFwd.h"

#include <QDateTime>
#include <QString>

#include <optional>

// A recently used server: one row of "OstrelRecentConnection".
struct OstrelRecent {
    std::optional<QString> serverUrl;
    std::optional<QString> serverName;
    std::optional<QDateTime> created;

    static OstrelRecent fromJson(const Json& row);
    Json toJson() const;
};
