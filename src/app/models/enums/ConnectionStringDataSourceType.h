#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_ConnectionStringDataSourceType(X) \
    X(SqlDataSource, 0) X(SqlFileDataSource, 1) X(OracleDataSource, 2) X(AccessDataSource, 3) \
    X(MySQLDatasource, 4) X(OdbcDataSource, 5)
QV_DECLARE_ENUM(ConnectionStringDataSourceType)

} // namespace models
