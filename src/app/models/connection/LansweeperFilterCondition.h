#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"
#include "models/enums/LansweeperFilterProperty.h"
#include "models/enums/SearchItemText.h"

namespace models {

// One filter condition of a Lansweeper asset query.
#define QV_FIELDS_LansweeperFilterCondition(X) \
    X(expression,  setExpression,  "Expression",   Enum,  SearchItemText,            0) \
    X(property,    setProperty,    "Property",     Enum,  LansweeperFilterProperty,  0) \
    X(value,       setValue,       "Value",        Text,  _,                         Resolve)

class LansweeperFilterCondition : public Record {
    QV_RECORD(LansweeperFilterCondition, Record, QV_FIELDS_LansweeperFilterCondition)
};

} // namespace models
