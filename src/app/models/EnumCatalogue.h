#pragma once

#include "models/EnumType.h"

#include <span>
#include <string_view>

namespace models {

// Every enumeration table of models/enums, sorted by name (EnumCatalogue.cpp is
// written by scripts/gen-enum-catalogue).
class EnumCatalogue {
public:
    EnumCatalogue() = delete;

    static std::span<const EnumType* const> all();
    // The table of that name, or null.
    static const EnumType* named(std::string_view name);
};

} // namespace models
