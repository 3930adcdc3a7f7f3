#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/ostrel/MultiVaultSearchItemData.h"

namespace models {

// A node of a search's condition tree: its own condition and its child nodes, combined
// with "logicalOperator" (0 and, 1 or).
#define QV_FIELDS_SearchEngineConditionGroup(X) \
    X(logicalOperator, setLogicalOperator, "logicalOperator", Int,           _,                                     0) \
    X(simpleCondition, setSimpleCondition, "simpleCondition", Record,        MultiVaultSearchItemData,              0) \
    X(subConditions,   setSubConditions,   "subConditions",   RecordList,    SearchEngineConditionGroup,            0)
class SearchEngineConditionGroup : public Record {
    QV_RECORD(SearchEngineConditionGroup, Record, QV_FIELDS_SearchEngineConditionGroup)
};

} // namespace models
