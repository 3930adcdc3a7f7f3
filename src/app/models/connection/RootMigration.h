#pragma once

#include "models/RecordMacros.h"

namespace models {

// Which older vault data has been migrated.
#define QV_FIELDS_RootMigration(X) \
    X(forbiddenPasswordList, setForbiddenPasswordList, "ForbiddenPasswordList", Bool,    _, 0) \
    X(mru,                   setMru,                   "Mru",                   Bool,    _, 0) \
    X(unknownProperties,     setUnknownProperties,     "UnknownProperties",     RawList, _, 0) \
    X(userOverride,          setUserOverride,          "UserOverride",          Bool,    _, 0) \
    X(isEmpty,               setIsEmpty,               "IsEmpty",               Bool,    _, 0)

class RootMigration : public Record {
    QV_RECORD(RootMigration, Record, QV_FIELDS_RootMigration)
};

} // namespace models
