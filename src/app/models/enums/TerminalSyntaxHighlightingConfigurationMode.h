#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_TerminalSyntaxHighlightingConfigurationMode(X)                                                       \
    X(Default, 0) X(LocalConfigurationDefault, 1) X(SystemSettingsDefault, 2) X(Linked, 3) X(Custom, 4)
QV_DECLARE_ENUM(TerminalSyntaxHighlightingConfigurationMode)

} // namespace models
