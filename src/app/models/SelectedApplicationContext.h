#pragma once

#include "core/JsonFwd.h"

#include <QString>

#include <optional>

// The one registry row that names the selected data source. `type` is the position in
// ApplicationType: 2 cloud, 3 server, 4 none (with three empty texts).
struct SelectedApplicationContext {
    std::optional<QString> id;
    std::optional<QString> serverUrl;
    std::optional<QString> userID;
    std::optional<qint64> type;

    static SelectedApplicationContext fromJson(const Json& row);
    Json toJson() const;
    bool operator==(const SelectedApplicationContext&) const = default;
};
