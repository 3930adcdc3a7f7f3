#pragma once

#include <QString>

#include <optional>

namespace models {

// A tag as an entry's description and edit forms show it, with the folder it is
// inherited from (none when it is the entry's own).
struct TagDisplayModel {
    QString tag;
    bool isInherited = false;
    std::optional<QString> inheritedFrom;

    bool operator==(const TagDisplayModel&) const = default;
};

} // namespace models
