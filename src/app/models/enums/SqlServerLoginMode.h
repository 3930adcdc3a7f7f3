#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_SqlServerLoginMode(X)                                                                                \
    X(Default, 0) X(IntegratedSecurity, 1) X(Custom, 2) X(AzureActiveDirectoryPassword, 3)                           \
    X(AzureActiveDirectoryIntegrated, 4) X(AzureActiveDirectoryInteractive, 5) X(CustomWindowsAuthentication, 6)
QV_DECLARE_ENUM(SqlServerLoginMode)

} // namespace models
