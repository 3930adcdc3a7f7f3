#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_FtpApplication(X) X(Default, 0) X(Filezilla, 1) X(WinSCP, 2) X(Configured, 3)
QV_DECLARE_ENUM(FtpApplication)

} // namespace models
