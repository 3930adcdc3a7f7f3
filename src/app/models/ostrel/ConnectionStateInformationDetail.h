#pragma once

#include "models/RecordExtras.h"
#include "models/RecordMacros.h"
#include "models/ostrel/ConnectionStateInformation.h"

namespace models {

// A connection state with who took it and when. Lists of states hold details and report rows
// alike; each writes its own form.
#define QV_FIELDS_ConnectionStateInformationDetail(X) \
    X(comment,                setComment,                "comment",                Text,          _,                                     0) \
    X(creationDate,           setCreationDate,           "creationDate",           Text,          _,                                     0) \
    X(creationLoggedUserName, setCreationLoggedUserName, "creationLoggedUserName", Text,          _,                                     0) \
    X(creationUsername,       setCreationUsername,       "creationUsername",       Text,          _,                                     0) \
    X(repositoryID,           setRepositoryID,           "repositoryID",           Text,          _,                                     0)
class ConnectionStateInformationDetail : public ConnectionStateInformation {
    QV_RECORD(ConnectionStateInformationDetail, ConnectionStateInformation, QV_FIELDS_ConnectionStateInformationDetail)

public:
    // A state taken now by the client (after a check-out): the other texts empty.
    static ConnectionStateInformationDetail make(std::optional<QString> expirationDate, ConnectionStateType state,
                                                 std::optional<QString> userID);
};

} // namespace models
