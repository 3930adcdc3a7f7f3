#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ChromeDownloadAction(X) X(Default, 0) X(Save, 1) X(SaveAs, 2) X(Execute, 3) X(None, 4)
QV_DECLARE_ENUM(ChromeDownloadAction)

} // namespace models
