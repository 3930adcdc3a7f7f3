#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"

namespace models {

// One condition of a multi-vault search: the entry field it looks at ("searchItemType":
// type 1, description 5, folder 7, host 8, tags 10, name 12, status 18, user name 19,
// URL 20), the value and how it compares. A condition built in code (newRecord) holds
// the values the client sends by default.
#define QV_FIELDS_MultiVaultSearchItemData(X) \
    X(beginDate,                 setBeginDate,                 "beginDate",                 Any,           _,                                     0) \
    X(boolValue,                 setBoolValue,                 "boolValue",                 Bool,          _,                                     0) \
    X(caseSensitive,             setCaseSensitive,             "caseSensitive",             Bool,          _,                                     0) \
    X(customField,               setCustomField,               "customField",               Int,           _,                                     0) \
    X(customFieldTitle,          setCustomFieldTitle,          "customFieldTitle",          Text,          _,                                     0) \
    X(dateFilter,                setDateFilter,                "dateFilter",                Int,           _,                                     0) \
    X(endDate,                   setEndDate,                   "endDate",                   Any,           _,                                     0) \
    X(expirationOptions,         setExpirationOptions,         "expirationOptions",         Any,           _,                                     0) \
    X(expressionLogicalOperator, setExpressionLogicalOperator, "expressionLogicalOperator", Int,           _,                                     0) \
    X(expressionOption,          setExpressionOption,          "expressionOption",          Int,           _,                                     0) \
    X(freeSearch,                setFreeSearch,                "freeSearch",                Bool,          _,                                     0) \
    X(includeInherited,          setIncludeInherited,          "includeInherited",          Bool,          _,                                     0) \
    X(includePamVaults,          setIncludePamVaults,          "includePamVaults",          Bool,          _,                                     0) \
    X(searchItemType,            setSearchItemType,            "searchItemType",            Int,           _,                                     0) \
    X(value,                     setValue,                     "value",                     Any,           _,                                     0)
class MultiVaultSearchItemData : public Record {
    QV_RECORD(MultiVaultSearchItemData, Record, QV_FIELDS_MultiVaultSearchItemData)

public:
    // Entry fields a condition can look at.
    enum SearchItem : qint64 { Type = 1, Description = 5, Folder = 7, Host = 8, Tags = 10, Name = 12, Status = 18, UserName = 19, Url = 20 };

    // A condition on one field with the client's defaults.
    static MultiVaultSearchItemData condition(qint64 searchItemType, const Json& value, qint64 expressionLogicalOperator = 0,
                                              qint64 expressionOption = 0);
};

} // namespace models
