#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"

namespace models {

// The user's favourite entry types, by name. Names compare without regard to letter case.
#define QV_FIELDS_FavoriteConnectionTypes(X) \
    X(typeNames, setTypeNames, "typeNames", TextList,      _,                                     StrictList)
class FavoriteConnectionTypes : public Record {
    QV_RECORD(FavoriteConnectionTypes, Record, QV_FIELDS_FavoriteConnectionTypes)

public:
    // Appends the name unless an equal one, ignoring case, is held already.
    void addFavorite(const QString& name);
    // Removes every held name equal to this one, ignoring case.
    void removeFavorite(const QString& name);
};

} // namespace models
