#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_DefaultEntryAction(X) \
    X(Default, 0) X(CopyPassword, 1) X(Edit, 2) X(OpenUrlDefault, 3) X(OpenUrlExternal, 4) X(OpenUrlEmbedded, 5) \
    X(None, 6) X(View, 7) X(ViewDashboard, 8) X(ViewDocumentation, 9) X(ViewPassword, 10) \
    X(CopyUsernamePassword, 11)
QV_DECLARE_ENUM(DefaultEntryAction)

} // namespace models
