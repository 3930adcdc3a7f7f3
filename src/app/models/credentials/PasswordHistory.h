#pragma once

#include "models/RecordMacros.h"

namespace models {

// One former password of an entry, with who changed it and when.
#define QV_FIELDS_PasswordHistory(X) \
    X(isRevealed,                setIsRevealed,                "IsRevealed",                Bool,     _, 0) \
    X(itemID,                    setItemID,                    "ItemID",                    Text,     _, Resolve) \
    X(loggedModifiedBy,          setLoggedModifiedBy,          "LoggedModifiedBy",          Text,     _, Resolve) \
    X(modifiedBy,                setModifiedBy,                "ModifiedBy",                Text,     _, Resolve) \
    X(modifiedDateTime,          setModifiedDateTime,          "ModifiedDateTime",          DateTime, _, 0) \
    X(modifiedDateTimeString,    setModifiedDateTimeString,    "ModifiedDateTimeString",    Text,     _, Resolve) \
    X(password,                  setPassword,                  "Password",                  Text,     _, Secret | Resolve) \
    X(passwordAge,               setPasswordAge,               "PasswordAge",               Int,      _, 0) \
    X(passwordAgeDateTime,       setPasswordAgeDateTime,       "PasswordAgeDateTime",       DateTime, _, 0) \
    X(passwordAgeDateTimeLocal,  setPasswordAgeDateTimeLocal,  "PasswordAgeDateTimeLocal",  DateTime, _, 0) \
    X(passwordAgeDateTimeString, setPasswordAgeDateTimeString, "PasswordAgeDateTimeString", Text,     _, Resolve) \
    X(passwordAgo,               setPasswordAgo,               "PasswordAgo",               Text,     _, Resolve) \
    X(safePassword,              setSafePassword,              "SafePassword",              Text,     _, Secret | Resolve) \
    X(unknownProperties,         setUnknownProperties,         "UnknownProperties",         RawList,  _, 0)

class PasswordHistory : public Record {
    QV_RECORD(PasswordHistory, Record, QV_FIELDS_PasswordHistory)
};

} // namespace models
