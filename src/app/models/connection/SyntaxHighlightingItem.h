#pragma once

#include "models/RecordMacros.h"
#include "models/enums/TerminalSyntaxHighlightingColorValue.h"

namespace models {

// One highlighting rule of a profile.
#define QV_FIELDS_SyntaxHighlightingItem(X) \
    X(backColorString,   setBackColorString,   "BackColorString",   Text,    _,                                    Resolve) \
    X(backgroundColor,   setBackgroundColor,   "BackgroundColor",   Enum,    TerminalSyntaxHighlightingColorValue, 0) \
    X(backgroundString,  setBackgroundString,  "BackgroundString",  Text,    _,                                    Resolve) \
    X(foregroundColor,   setForegroundColor,   "ForegroundColor",   Enum,    TerminalSyntaxHighlightingColorValue, 0) \
    X(foregroundString,  setForegroundString,  "ForegroundString",  Text,    _,                                    Resolve) \
    X(id,                setId,                "ID",                Text,    _,                                    Resolve) \
    X(isBold,            setIsBold,            "IsBold",            Bool,    _,                                    0) \
    X(isCaseSensitive,   setIsCaseSensitive,   "IsCaseSensitive",   Bool,    _,                                    0) \
    X(isCompleteWord,    setIsCompleteWord,    "IsCompleteWord",    Bool,    _,                                    0) \
    X(isEnabled,         setIsEnabled,         "IsEnabled",         Bool,    _,                                    0) \
    X(isRegex,           setIsRegex,           "IsRegex",           Bool,    _,                                    0) \
    X(isUnderlined,      setIsUnderlined,      "IsUnderlined",      Bool,    _,                                    0) \
    X(keyword,           setKeyword,           "Keyword",           Text,    _,                                    Resolve) \
    X(name,              setName,              "Name",              Text,    _,                                    Resolve) \
    X(nameString,        setNameString,        "NameString",        Text,    _,                                    Resolve) \
    X(textColorString,   setTextColorString,   "TextColorString",   Text,    _,                                    Resolve) \
    X(unknownProperties, setUnknownProperties, "UnknownProperties", RawList, _,                                    0)

class SyntaxHighlightingItem : public Record {
    QV_RECORD(SyntaxHighlightingItem, Record, QV_FIELDS_SyntaxHighlightingItem)
};

} // namespace models
