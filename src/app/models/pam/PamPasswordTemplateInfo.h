#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"
#include "models/enums/PasswordTemplateMode.h"

namespace models {

// The password template that new passwords follow.
#define QV_FIELDS_PamPasswordTemplateInfo(X) \
    X(mode,       setMode,       "Mode",       Enum, PasswordTemplateMode, 0) \
    X(templateID, setTemplateID, "TemplateID", Text, _,                    Resolve) \
    X(isEmpty,    setIsEmpty,    "IsEmpty",    Bool, _,                    0)

class PamPasswordTemplateInfo : public Record {
    QV_RECORD(PamPasswordTemplateInfo, Record, QV_FIELDS_PamPasswordTemplateInfo)
};

} // namespace models
