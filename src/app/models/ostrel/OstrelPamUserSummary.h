#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"

namespace models {

// A user who may approve a check-out.
#define QV_FIELDS_OstrelPamUserSummary(X) \
    X(id,       setId,       "id",       Text,          _,                                     0) \
    X(fullName, setFullName, "fullName", Text,          _,                                     0) \
    X(iconUrl,  setIconUrl,  "iconUrl",  Text,          _,                                     0) \
    X(username, setUsername, "username", Text,          _,                                     0)
class OstrelPamUserSummary : public Record {
    QV_RECORD(OstrelPamUserSummary, Record, QV_FIELDS_OstrelPamUserSummary)

public:
    // The full name unless it is empty or the two spaces the server sends for a user
    // without one; else the user name; else "".
    QString getNonNullName() const;
};

} // namespace models
