#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"
#include "models/enums/PropagationResolutionMode.h"

namespace models {

// Where a changed password is propagated. The twin carries nothing.
#define QV_FIELDS_PamPropagationInfo(X) \
    X(mode,                   setMode,                   "Mode",                   Enum,     PropagationResolutionMode, 0) \
    X(scriptConfigurationIds, setScriptConfigurationIds, "ScriptConfigurationIds", TextList, _,                         0) \
    X(isEmpty,                setIsEmpty,                "IsEmpty",                Bool,     _,                         0)

class PamPropagationInfo : public Record {
    QV_RECORD(PamPropagationInfo, Record, QV_FIELDS_PamPropagationInfo)
};

} // namespace models
