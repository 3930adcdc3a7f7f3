#pragma once

#include "core/JsonFwd.h"

#include <QDateTime>
#include <QString>

#include <optional>

// A recently used cloud address: one row of "BusinessRecentConnection".
struct BusinessRecent {
    std::optional<QString> name;
    std::optional<QString> url;
    std::optional<QDateTime> created;

    static BusinessRecent fromJson(const Json& row);
    Json toJson() const;
};
