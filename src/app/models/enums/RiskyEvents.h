#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_RiskyEvents(X)                                                                                      \
    X(Default, 0) X(Enabled, 1) X(EnabledWarning, 2) X(OptionalPerVault, 3) X(DisableRiskyEvents, 4) X(Disabled, 5)
QV_DECLARE_ENUM(RiskyEvents)

} // namespace models
