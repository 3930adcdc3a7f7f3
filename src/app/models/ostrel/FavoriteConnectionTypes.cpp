#include "models/ostrel/FavoriteConnectionTypes.h"

namespace models {

QV_DEFINE_RECORD(FavoriteConnectionTypes, QV_FIELDS_FavoriteConnectionTypes, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(FavoriteConnectionTypes, .readDefaults = R"({"typeNames": []})")

void FavoriteConnectionTypes::addFavorite(const QString& name)
{
    TextList names = typeNames().value_or(TextList());
    for (const auto& held : names)
        if (held && held->compare(name, Qt::CaseInsensitive) == 0)
            return;
    names.append(name);
    setTypeNames(names);
}

void FavoriteConnectionTypes::removeFavorite(const QString& name)
{
    TextList names = typeNames().value_or(TextList());
    names.removeIf([&](const std::optional<QString>& held) { return held && held->compare(name, Qt::CaseInsensitive) == 0; });
    setTypeNames(names);
}

} // namespace models
