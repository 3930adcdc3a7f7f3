#include "models/ostrel/MultiVaultSearchItemData.h"

namespace models {

namespace {
const char* const kNewDefaults = R"({"boolValue": false, "caseSensitive": false, "customField": 0, "customFieldTitle": "", "dateFilter": 0, "expressionLogicalOperator": 0, "expressionOption": 0, "freeSearch": false, "includeInherited": false, "includePamVaults": false, "searchItemType": 0, "value": ""})";
} // namespace

QV_DEFINE_RECORD(MultiVaultSearchItemData, QV_FIELDS_MultiVaultSearchItemData, .keyLookup = RecordOptions::KeyLookup::Exact)
QV_RECORD_EXTRAS(MultiVaultSearchItemData, .newDefaults = kNewDefaults)

MultiVaultSearchItemData MultiVaultSearchItemData::condition(qint64 searchItemType, const Json& value,
                                                             qint64 expressionLogicalOperator, qint64 expressionOption)
{
    auto item = newRecord<MultiVaultSearchItemData>();
    item.setSearchItemType(searchItemType);
    item.setValue(value);
    item.setExpressionLogicalOperator(expressionLogicalOperator);
    item.setExpressionOption(expressionOption);
    return item;
}

} // namespace models
