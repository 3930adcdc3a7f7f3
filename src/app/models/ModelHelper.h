#pragma once

#include "models/Record.h"

#include <QString>

#include <optional>

namespace models {

// The free-text search over the properties of records.
class ModelHelper {
public:
    // True when `search` occurs in `property`, both lower-cased; failing that, when it
    // occurs in `property` with its diacritics removed (the search text keeps its own, so
    // "e" finds "é" but "é" does not find a plain "e").
    static bool searchInProperty(const QString& property, const QString& search);

    // `text` without its combining marks ("Café" gives "Cafe").
    static QString removeDiacritics(const QString& text);

    // The text a search compares for a field's value: texts as they are, numbers in
    // decimal (a whole real keeps ".0"), dates as "yyyy-MM-dd HH:mm:ss.mmm" (then
    // microseconds when not zero, "Z" for UTC), text lists as "[a, b]", untyped values
    // by their JSON text form. Nothing for the kinds a search never compares
    // (flags, enumerations, sub-records and their lists).
    static std::optional<QString> searchText(const FieldDef& field, const FieldValue& value);

    // The property search of a record: its fields flagged Search, in their order, each
    // through searchInProperty. Fields that hold secrets are never compared, so a search
    // cannot tell whether a password contains a text.
    static bool searchInProperties(const Record& record, const QString& search);
};

} // namespace models
