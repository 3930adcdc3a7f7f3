#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_BrowserExtensionLinkerCompareType(X)                                                                 \
    X(Default, 0) X(BaseDomain, 1) X(RegexDomain, 2) X(RegexURL, 3) X(Host, 4) X(StartWith, 5) X(Exact, 6)           \
    X(Never, 7)
QV_DECLARE_ENUM(BrowserExtensionLinkerCompareType)

} // namespace models
