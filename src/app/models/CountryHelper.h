#pragma once

#include "models/DropdownValue.h"

#include <QList>
#include <QString>

#include <optional>

namespace models {

struct Country {
    QString code; // two-letter code, upper case
    QString name; // the English name as shown
};

// The one country table of address and identity entries: the five most used countries
// first, then the rest by name. Forms store the code and show the name.
class CountryHelper {
public:
    CountryHelper() = delete;

    // Built once and shared; nothing changes them.
    static const QList<Country>& countries();
    static const QList<DropdownValue>& getCountryDropdown();

    // Exact comparisons: "de" finds nothing.
    static std::optional<Country> getCountryByCode(const std::optional<QString>& code);
    static std::optional<Country> getCountryCodeByName(const std::optional<QString>& name);
};

} // namespace models
