#pragma once

#include "models/BaseConnection.h"
#include "models/RecordMacros.h"
#include "models/enums/PowershellResolutionMode.h"
#include "models/pam/PamCustomProperty.h"

namespace models {

// The script settings of a privileged-access entry, held under "PAMScriptConfiguration".
#define QV_FIELDS_PamScriptConfiguration(X) \
    X(customProperties,         setCustomProperties,         "CustomProperties",         RecordList, PamCustomProperty,        Resolve) \
    X(password,                 setPassword,                 "Password",                 Text,       _,                        Secret | Resolve) \
    X(powershellResolutionMode, setPowershellResolutionMode, "PowershellResolutionMode", Enum,       PowershellResolutionMode, 0) \
    X(safePassword,             setSafePassword,             "SafePassword",             Text,       _,                        Secret | Resolve) \
    X(templateID,               setTemplateID,               "TemplateID",               Text,       _,                        Resolve) \
    X(isEmpty,                  setIsEmpty,                  "IsEmpty",                  Bool,       _,                        0)

class PamScriptConfiguration : public BaseConnection {
    QV_RECORD(PamScriptConfiguration, BaseConnection, QV_FIELDS_PamScriptConfiguration)
};

} // namespace models
