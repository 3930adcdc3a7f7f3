#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"
#include "models/enums/PamCheckInAction.h"
#include "models/enums/PamCheckInActionMode.h"

namespace models {

// What runs when a checked-out account is checked in. The twin carries nothing.
#define QV_FIELDS_PamCheckInActionInfo(X) \
    X(actions,                setActions,                "Actions",                EnumList, PamCheckInAction,     0) \
    X(mode,                   setMode,                   "Mode",                   Enum,     PamCheckInActionMode, 0) \
    X(shouldSerializeActions, setShouldSerializeActions, "ShouldSerializeActions", Bool,     _,                    0) \
    X(isEmpty,                setIsEmpty,                "IsEmpty",                Bool,     _,                    0)

class PamCheckInActionInfo : public Record {
    QV_RECORD(PamCheckInActionInfo, Record, QV_FIELDS_PamCheckInActionInfo)
};

} // namespace models
