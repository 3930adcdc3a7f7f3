#pragma once

#include "models/Record.h"
#include "models/RecordMacros.h"
#include "models/enums/PamConnectionType.h"

namespace models {

// The SQL credential settings of a privileged account.
#define QV_FIELDS_SqlPamCredentialSettingsDto(X) \
    X(connectionStringProperties, setConnectionStringProperties, "ConnectionStringProperties", TextList, _,                 0) \
    X(credentialType,             setCredentialType,             "CredentialType",             Enum,     PamConnectionType, 0) \
    X(databaseName,               setDatabaseName,               "DatabaseName",               Text,     _,                 Resolve)

class SqlPamCredentialSettingsDto : public Record {
    QV_RECORD(SqlPamCredentialSettingsDto, Record, QV_FIELDS_SqlPamCredentialSettingsDto)
};

} // namespace models
