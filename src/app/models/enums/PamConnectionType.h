#pragma once

#include "models/EnumType.h"

namespace models {

#define QV_ENUM_PamConnectionType(X) \
    X(Unknown, 0) X(Standalone, 1) X(LocalUser, 2) X(DomainUser, 3) X(DomainAdmin, 4) X(SqlServer, 5) \
    X(Certificate, 6) X(WindowsLocalAccount, 7) X(AzureADUser, 8) X(MySqlUser, 9) X(OracleUser, 10) \
    X(CiscoHost, 11) X(Custom, 12) X(Group, 13) X(Root, 14) X(JitTemplate, 15) X(SshKey, 16) X(AWSIAMUser, 17) \
    X(PostgreSQL, 18) X(MongoDb, 19)
QV_DECLARE_ENUM(PamConnectionType)

} // namespace models
