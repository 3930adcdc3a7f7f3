#pragma once

#include "core/Json.h"
#include "models/EntryViewRecords.h"

#include <QString>

#include <optional>

namespace models {

// Which documentation page of a server entry a page shows and what it may do with it.
// "handbook" is the page itself, which no producer sets; kept as its JSON form.
struct DocumentationArguments {
    std::optional<QString> handbookId;
    Json handbook;
    std::optional<bool> canManageDocumentation;
    std::optional<DocumentationPageIntent> intent;
    std::optional<QString> entryId;
    std::optional<QString> vaultId;

    bool operator==(const DocumentationArguments&) const = default;
    QString toString() const;
    size_t hash(size_t seed = 0) const;
};

} // namespace models
