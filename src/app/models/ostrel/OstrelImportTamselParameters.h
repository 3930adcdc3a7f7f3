#pragma once

#include "core/Json.h"
#include "models/ostrel/OstrelImportEntry.h"

#include <QList>
#include <QString>

namespace models {

// The body of an import into a server vault: every entry is added (never merged), in the
// application's own entry format.
struct OstrelImportTamselParameters {
    QString importRepositoryId;
    QList<OstrelImportEntry> entries;

    Json toJson() const;
};

} // namespace models
