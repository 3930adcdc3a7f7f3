#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SyncMatchingField(X)                                                                                 \
    X(Default, 0) X(Host, 1) X(Description, 2) X(Putty_LoginName, 3) X(DataEntry_Url, 4) X(WebBrowserUrl, 5)
QV_DECLARE_ENUM(SyncMatchingField)

} // namespace models
