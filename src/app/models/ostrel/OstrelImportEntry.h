#pragma once

#include "core/Json.h"

#include <QString>

#include <optional>

namespace models {

// One entry of an import into a server vault: its id, name and settings as cleaned JSON text.
struct OstrelImportEntry {
    QString id;
    std::optional<QString> name;
    QString data;

    Json toJson() const
    {
        return Json{{"id", id.toStdString()}, {"name", name.value_or(QString()).toStdString()}, {"data", data.toStdString()}};
    }
};

} // namespace models
