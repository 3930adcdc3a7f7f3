#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ConnectionStringDataProviderType(X) \
    X(SqlDataProvider, 0) X(OracleDataProvider, 1) X(OleDBDataProvider, 2) X(OdbcDataProvider, 3) \
    X(MySQLDataProvider, 4)
QV_DECLARE_ENUM(ConnectionStringDataProviderType)

} // namespace models
