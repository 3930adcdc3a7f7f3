#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"

namespace models {

// The body that asks the server dashboard for the expired and expiring entries of a vault.
#define QV_FIELDS_ExpiringFilter(X) \
    X(connectionSubType,    setConnectionSubType,    "connectionSubType",    Any,           _,                                     0) \
    X(connectionType,       setConnectionType,       "connectionType",       Any,           _,                                     0) \
    X(includeExpired,       setIncludeExpired,       "includeExpired",       Bool,          _,                                     0) \
    X(includeStatusExpired, setIncludeStatusExpired, "includeStatusExpired", Bool,          _,                                     0) \
    X(numberOfDays,         setNumberOfDays,         "numberOfDays",         Int,           _,                                     0) \
    X(repositoriesId,       setRepositoriesId,       "repositoriesId",       TextList,      _,                                     0) \
    X(repositoryId,         setRepositoryId,         "repositoryId",         Text,          _,                                     0)
class ExpiringFilter : public Record {
    QV_RECORD(ExpiringFilter, Record, QV_FIELDS_ExpiringFilter)

public:
    // The entries of this vault expired or expiring within 30 days.
    static ExpiringFilter forVault(const std::optional<QString>& repositoryId);
};

} // namespace models
