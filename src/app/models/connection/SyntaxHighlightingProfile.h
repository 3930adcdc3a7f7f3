#pragma once

#include "models/RecordMacros.h"
#include "models/connection/SyntaxHighlightingItem.h"

namespace models {

// A named set of highlighting rules.
#define QV_FIELDS_SyntaxHighlightingProfile(X) \
    X(description,                 setDescription,                 "Description",                 Text,       _,                      Resolve) \
    X(id,                          setId,                          "ID",                          Text,       _,                      Resolve) \
    X(name,                        setName,                        "Name",                        Text,       _,                      Resolve) \
    X(syntaxHighlightingItemArray, setSyntaxHighlightingItemArray, "SyntaxHighlightingItemArray", RecordList, SyntaxHighlightingItem, Resolve) \
    X(unknownProperties,           setUnknownProperties,           "UnknownProperties",           RawList,    _,                      0)

class SyntaxHighlightingProfile : public Record {
    QV_RECORD(SyntaxHighlightingProfile, Record, QV_FIELDS_SyntaxHighlightingProfile)
};

} // namespace models
